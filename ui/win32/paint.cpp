/*
 * Supplies the shared painter with pixels and puts finished images on a device context. Paint fits
 * the target to the window and passes the Painter itself as the source, which is asked for
 * pictures through PictureFor and for letters through TextFor. Pictures are decoded from resources
 * and labels are drawn with GDI on first use; both are then kept, along with the fonts, so
 * repeated paints reuse them. The views handed out point into these stores and hold only while the
 * entry is neither erased nor laid out again.
 */
#include "ui/win32/paint.h"

#include <wincodec.h>

#include <algorithm>

#include "ui/win32/wide.h"

namespace ui::win32 {
namespace {

// Accepts null, so DecodePng can release all its objects whichever step failed.
template <typename T>
void Release(T*& p) {
    if (p != nullptr) p->Release();
    p = nullptr;
}

// Made once, on the first call, and COM is initialised on the thread that makes it. A failure is
// kept too: later calls get null without another try.
IWICImagingFactory* Factory() {
    static IWICImagingFactory* factory = [] {
        IWICImagingFactory* f = nullptr;
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(&f))))
            f = nullptr;
        return f;
    }();
    return factory;
}

}  // namespace

bool DecodePng(const void* data, std::size_t size, Image32& out) {
    IWICImagingFactory* factory = Factory();
    if (factory == nullptr || data == nullptr || size == 0) return false;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICBitmapSource* converted = nullptr;
    bool ok = false;
    UINT w = 0, h = 0;
    // The chain stops at the first failure and leaves the later pointers null. The stream reads
    // the caller's memory in place, so data must stay valid until the stream is released below.
    if (SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)),
                                               static_cast<DWORD>(size))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                   &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame, &converted)) &&
        SUCCEEDED(converted->GetSize(&w, &h)) && w > 0 && h > 0) {
        out.width = static_cast<int>(w);
        out.height = static_cast<int>(h);
        out.pixels.assign(static_cast<std::size_t>(w) * h, 0);
        // The stride and the size are in bytes, four to a pixel: a 16 by 8 picture has rows of 64
        // and 512 in all. If the copy fails, out already has its new size, so callers must go by
        // the result and not by out.
        ok = SUCCEEDED(converted->CopyPixels(nullptr, w * 4, w * h * 4,
                                             reinterpret_cast<BYTE*>(out.pixels.data())));
    }
    Release(converted);
    Release(frame);
    Release(decoder);
    Release(stream);
    return ok;
}

std::pair<const void*, std::size_t> Resource(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (info == nullptr) return {nullptr, 0};
    HGLOBAL loaded = LoadResource(module, info);
    if (loaded == nullptr) return {nullptr, 0};
    // The pointer leads into the loaded module itself; it is not to be freed and stays valid as
    // long as the module is loaded.
    return {LockResource(loaded), SizeofResource(module, info)};
}

int LoadFonts() {
    int installed = 0;
    for (const wchar_t* name : {L"FONT_LIBERATION_SANS_REGULAR", L"FONT_LIBERATION_SANS_BOLD"}) {
        const auto [data, size] = Resource(name);
        if (data == nullptr) continue;
        DWORD faces = 0;
        // The handle is not kept, so the font stays installed until the process ends, when Windows
        // removes it.
        if (AddFontMemResourceEx(const_cast<void*>(data), static_cast<DWORD>(size), nullptr,
                                 &faces) != nullptr &&
            faces > 0)
            ++installed;
    }
    return installed;
}

// Height and scale are each raised to at least 1, because a height of 0 would make GDI choose a
// default size. Height 11 at scale 2 gives 22 pixels; height 0 at scale 2 gives 2.
HFONT CreateGameFont(const ui::Font& f, int scale) {
    // A negative height is the em size in pixels, as a pixel size is on the desktop.
    const int px = std::max<int>(1, f.pixelHeight) * std::max(1, scale);
    return CreateFontW(-px, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Liberation Sans");
}

Painter::Painter() : dc_(CreateCompatibleDC(nullptr)) {}

// The fonts can be deleted here because Layout always selects the old font back; GDI does not
// delete an object that is still selected into a DC.
Painter::~Painter() {
    for (auto& [font, handle] : fonts_)
        DeleteObject(handle);
    if (dc_ != nullptr) DeleteDC(dc_);
}

// One handle for each distinct font, found by a linear search and owned by the Painter; callers
// must not delete it.
HFONT Painter::Font(const ui::Font& f) {
    for (const auto& [key, handle] : fonts_) {
        if (key == f) return handle;
    }
    fonts_.emplace_back(f, CreateGameFont(f));
    return fonts_.back().second;
}

const ui::Pixels32* Painter::PictureFor(const ui::Picture* picture) {
    if (picture == nullptr) return nullptr;
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) {
        Image32 image;
        const std::wstring name = Wide(picture->name);
        const auto [data, size] = Resource(name.c_str());
        // A picture that cannot be read is stored as an empty image, so the resource is not
        // searched for again at every paint.
        if (!DecodePng(data, size, image)) image = Image32{};
        // Alpha is forced to 255 whatever the file says: 0x00123456 becomes 0xFF123456.
        if (picture->kind == ui::Picture::Kind::Opaque) {
            for (std::uint32_t& p : image.pixels)
                p |= 0xFF000000u;
        }
        it = pictures_.emplace(picture, std::make_pair(std::move(image), ui::Pixels32{})).first;
        // The view holds a pointer to the pixels, so it is taken only once the image is in its
        // final place. Map nodes do not move on a rehash, so it stays good until DropUnused erases
        // the entry.
        it->second.second = it->second.first.view();
    }
    // Noted on every request, cached or new; without it a picture in use could be dropped at the
    // end of the round.
    rounds_.Used(picture);
    return it->second.first.pixels.empty() ? nullptr : &it->second.second;
}

// Returns the kept layout while the label's look is unchanged; otherwise it measures the caption,
// asks LabelBox for the rectangle and draws the letters anew. A label with no caption or no area
// still gets a rectangle, but no pixels.
const Painter::Text& Painter::Layout(const ui::Label& label) {
    Text& t = texts_[&label];
    ui::LabelLook look = ui::LabelLook::Of(label);
    // laidOut tells a new entry from one whose look merely equals the default.
    if (t.laidOut && t.look == look) return t;
    t.laidOut = true;
    t.look = std::move(look);
    // Emptied first, so that if nothing is drawn below, the old letters do not remain.
    t.layer = Image32{};
    t.pixels = ui::Pixels32{};

    const std::wstring text = Wide(label.Caption);
    // Selected before measuring, since the metrics and the text extent are those of the font in
    // the DC.
    HGDIOBJ oldFont = SelectObject(dc_, Font(label.font));
    UINT format = DT_NOPREFIX | DT_TOP;
    SIZE size{0, 0};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    // An AutoSize label is one line as wide as its text; any other is wrapped at word breaks and
    // aligned within its box.
    if (label.AutoSize) {
        if (!text.empty())
            GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        format |= DT_SINGLELINE | DT_LEFT;
    } else {
        format |= DT_WORDBREAK | (label.alignment == ui::Align::Center  ? DT_CENTER
                                  : label.alignment == ui::Align::Right ? DT_RIGHT
                                                                        : DT_LEFT);
    }
    const ui::TextBox box = ui::LabelBox(label, size.cx, metrics.tmHeight);
    t.rect = RECT{box.left, box.top, box.left + box.width, box.top + box.height};
    const int w = t.rect.right - t.rect.left, h = t.rect.bottom - t.rect.top;
    if (w > 0 && h > 0 && !text.empty()) {
        // White letters on black in a DIB of the label's size; every lit pixel becomes one of
        // the label's colour. The letters are one-bit, so nothing is in between.
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = w;
        // Negative for top-down rows, the order Image32 uses, so pixel i here is pixel i in the
        // layer. Rows of 32-bit pixels need no padding.
        bmi.bmiHeader.biHeight = -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(dc_, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (dib != nullptr) {
            HGDIOBJ oldBitmap = SelectObject(dc_, dib);
            std::fill_n(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(w) * h, 0u);
            SetBkMode(dc_, TRANSPARENT);
            SetTextColor(dc_, RGB(255, 255, 255));
            RECT box{0, 0, w, h};
            DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box, format);
            // GDI may hold drawing calls back in a batch; they must be finished before the bits
            // are read directly.
            GdiFlush();
            const std::uint32_t ink = ui::Opaque32(label.font.color);
            t.layer.width = w;
            t.layer.height = h;
            t.layer.pixels.resize(static_cast<std::size_t>(w) * h);
            // Only the low 24 bits are tested, as GDI gives the top byte no meaning here. An unlit
            // pixel becomes 0, fully transparent.
            const auto* lit = static_cast<const std::uint32_t*>(bits);
            for (std::size_t i = 0; i < t.layer.pixels.size(); ++i)
                t.layer.pixels[i] = (lit[i] & 0x00FFFFFFu) != 0 ? ink : 0u;
            // The bitmap has to leave the DC before it can be deleted.
            SelectObject(dc_, oldBitmap);
            DeleteObject(dib);
            t.pixels = t.layer.view();
        }
    }
    SelectObject(dc_, oldFont);
    return t;
}

// left and top are relative to the label and are set only when there are letters; on null they
// keep their old values.
const ui::Pixels32* Painter::TextFor(const ui::Label& label, int& left, int& top) {
    const Text& t = Layout(label);
    if (t.layer.pixels.empty()) return nullptr;
    left = t.rect.left;
    top = t.rect.top;
    return &t.pixels;
}

RECT Painter::LabelRect(const ui::Label& label) {
    // A copy, so the shift to window coordinates leaves the kept rectangle relative to the label.
    // A rectangle starting at (2, 0) in a label at (100, 40) comes out at (102, 40).
    RECT r = Layout(label).rect;
    OffsetRect(&r, label.Left, label.Top);
    return r;
}

namespace {

ui::Canvas32 Fitted(const ui::Window& window, Image32& target) {
    const int w = std::max<int>(1, window.ClientWidth), h = std::max<int>(1, window.ClientHeight);
    // The pixels are cleared only when the size changes. Otherwise the last picture stays, which
    // painting only the changes relies on. The canvas points into target, so target must not be
    // resized while it is in use.
    if (target.width != w || target.height != h) {
        target.width = w;
        target.height = h;
        target.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    }
    return ui::Canvas32{target.pixels.data(), w, h, w};
}

}  // namespace

void Painter::Paint(const ui::Window& window, Image32& target) {
    ui::Canvas32 canvas = Fitted(window, target);
    ui::PaintWindow(window, canvas, *this);
}

void Painter::Paint(const ui::Window& window, Image32& target, ui::WindowPainter& changes) {
    ui::Canvas32 canvas = Fitted(window, target);
    changes.Paint(window, canvas, *this);
}

void ShowEnlarged(HDC dc, const Image32& image, int n, int x, int y) {
    if (image.pixels.empty()) return;
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = image.width;
    bmi.bmiHeader.biHeight = -image.height;  // top-down, as painted
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x, y, image.width * n, image.height * n, 0, 0, image.width, image.height,
                  image.pixels.data(), &bmi, DIB_RGB_COLORS, SRCCOPY);
}

// The part must lie within the image, as nothing is clipped here. With an image 100 wide, n = 2
// and a part from (10, 20) to (30, 25), the source starts 20 * 100 = 2000 pixels in, is 5 rows
// high and is read from column 10; it lands at (x + 20, y + 40), 40 by 10 in size.
void ShowEnlargedPart(HDC dc, const Image32& image, int n, int x, int y, const ui::Area& part) {
    if (image.pixels.empty() || part.empty()) return;
    // The rows of the part as a top-down bitmap of their own, whose whole height is shown:
    // no question which way the source's rows count.
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // The full image width, not the part's, because it sets the step from one row to the next.
    bmi.bmiHeader.biWidth = image.width;
    bmi.bmiHeader.biHeight = -part.height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x + part.left * n, y + part.top * n, part.width() * n, part.height() * n,
                  part.left, 0, part.width(), part.height(),
                  image.pixels.data() + static_cast<std::size_t>(part.top) * image.width, &bmi,
                  DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace ui::win32
