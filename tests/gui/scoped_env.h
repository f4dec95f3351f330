/*
 * Changes process environment variables, recording the prior state before each change so that the
 * destructor can undo them all.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

// Environment variables for one test, put back as they were afterwards.
class ScopedEnv {
  public:
    void Set(const char* name, const std::string& value) {
        Save(name);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        Save(name);
        ::unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first: after Set(X, a) and Set(X, b), the last restore brings back X from before
        // both.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                ::setenv(it->name, it->value.c_str(), 1);
            else
                ::unsetenv(it->name);
        }
    }

  private:
    void Save(const char* name) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    }
    struct Saved {
        // The pointer is kept, not the text, so the name must outlive this object.
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

}  // namespace testing_support
