/*
 * Finds the sprite whose hint applies at a point, searching from the element drawn last back to
 * the first.
 */
#include "ui/hint.h"

namespace ui {

const Sprite* HintedSpriteAt(const Window& window, int x, int y) {
    for (auto it = window.elements.rbegin(); it != window.elements.rend(); ++it) {
        const Element* e = *it;
        if (e == nullptr || !e->Visible || e->kind != ElementKind::Sprite) continue;
        if (x < e->Left || y < e->Top || x >= e->Left + e->Width || y >= e->Top + e->Height)
            continue;
        const auto& s = static_cast<const Sprite&>(*e);
        // A sprite without a hint hides nothing: the search goes on beneath it.
        if (!s.Hint.empty()) return &s;
    }
    return nullptr;
}

}  // namespace ui
