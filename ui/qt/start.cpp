#include "ui/qt/start.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace ui::qt {
namespace {

// A message of Qt kept back; file and function point to the program's own constant texts.
struct Notice {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    QByteArray category;
    QString text;
};

// The handler is a plain function, so its state is here.
QtMessageHandler g_previous = nullptr;
std::string g_program;
bool g_opening = false;
std::vector<Notice> g_held;  // what Qt said while the window system was being opened

// Qt says this under `env -i` or `su`, picks a folder of its own and goes on: nothing for a
// player to mend.
bool Unshown(const QString& text) {
    return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// What went wrong, in the words of the window system's plugin where it said any.
std::string Reason() {
    const char* display = std::getenv("DISPLAY");
    const bool no_display = display == nullptr || *display == '\0';
    for (const Notice& n : g_held) {
        if (!n.category.startsWith("qt.qpa.") || n.category == "qt.qpa.plugin") continue;
        const std::string text = n.text.trimmed().toStdString();
        // The X plugin names no display when none was given.
        if (no_display && text.ends_with("display")) break;
        return text;
    }
    return no_display ? "DISPLAY is not set" : std::string();
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Unshown(text)) return;
    if (g_opening && type == QtFatalMsg) {
        // Qt gives up on the window system and would abort: no core dump, no advice to
        // reinstall, just what happened.
        const std::string reason = Reason();
        std::fprintf(stderr, "%s: no display could be opened%s%s%s\n", g_program.c_str(),
                     reason.empty() ? "" : " (", reason.c_str(), reason.empty() ? "" : ")");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_opening) {
        // Told only if the window system opens after all: then they may matter.
        g_held.push_back({type, context.file, context.line, context.function,
                          QByteArray(context.category), text});
        return;
    }
    g_previous(type, context, text);
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const std::string& program) {
    g_program = program;
    g_previous = qInstallMessageHandler(Handle);
    g_opening = true;
    auto app = std::make_unique<QApplication>(argc, argv);
    g_opening = false;
    std::vector<Notice> held;
    held.swap(g_held);
    for (const Notice& n : held) {
        const QMessageLogContext context(n.file, n.line, n.function, n.category.constData());
        g_previous(n.type, context, n.text);
    }
    return app;
}

}  // namespace ui::qt
