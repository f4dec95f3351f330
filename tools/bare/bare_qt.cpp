// The least a Qt Widgets program can do to show what the game shows: a 512x384 picture,
// enlarged by whole pixels, in which a small square moves every frame at the game's pacing.
// Only the square's old and new places are repainted and enlarged. The measuring script runs
// it beside the game to see how far the game is from what Qt itself costs.
//
// usage: tassik-bare [--period MS] [--scale N] [--full]
//   --period  the time from one frame to the next (the game's frame lasts its budget + 1 ms)
//   --scale   each picture pixel on N by N screen pixels (1 by default)
//   --full    full screen: the largest whole-number enlargement that fits, centred on black
// When TASSIK_FIRST_PAINT names a file, the monotonic time in microseconds at which the first
// picture was painted goes into it, as the game does.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 512, kHeight = 384, kSquare = 19;

// Ground with some grain, so the picture is no single colour that a painter could skip.
QImage Ground() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const quint32 grain = ((x * 2654435761u) ^ (y * 40503u)) >> 27;
            row[x] = qRgb(40 + static_cast<int>(grain), 110 + static_cast<int>(grain) * 2, 30);
        }
    }
    return image;
}

long long MonotonicMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class View : public QWidget {
  public:
    View(int scale, bool full) : ground_(Ground()), picture_(ground_), n_(scale), full_(full) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setWindowTitle(QStringLiteral("Tassik bare"));
        if (!full_) setFixedSize(kWidth * n_, kHeight * n_);
        Draw(square_, Qt::red);
    }

    // One frame: the square one step on, and only its old and new places shown again.
    void Step() {
        const QRect before = square_;
        Restore(before);
        square_.translate(dx_, dy_);
        if (square_.left() < 0 || square_.right() >= kWidth) {
            dx_ = -dx_;
            square_.translate(2 * dx_, 0);
        }
        if (square_.top() < 0 || square_.bottom() >= kHeight) {
            dy_ = -dy_;
            square_.translate(0, 2 * dy_);
        }
        Draw(square_, Qt::red);
        const QRect changed = before | square_;
        repaint(QRect(origin() + changed.topLeft() * zoom(), changed.size() * zoom()));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const int n = zoom();
        const QRect shown(origin(), QSize(kWidth, kHeight) * n);
        for (const QRect& r : event->region()) {
            for (const QRect& outside : QRegion(r) - QRegion(shown))
                p.fillRect(outside, Qt::black);
            const QRect part = r & shown;
            if (part.isEmpty()) continue;
            // The picture pixels under this part, drawn n times larger without smoothing.
            const QPoint from = (part.topLeft() - shown.topLeft()) / n;
            const QPoint to = (part.bottomRight() - shown.topLeft()) / n;
            const QRect source(from, to);
            p.drawImage(QRect(shown.topLeft() + source.topLeft() * n, source.size() * n), picture_,
                        source);
        }
        if (!painted_) {
            painted_ = true;
            if (const char* path = std::getenv("TASSIK_FIRST_PAINT"); path && *path) {
                if (std::FILE* f = std::fopen(path, "w")) {
                    std::fprintf(f, "%lld\n", MonotonicMicros());
                    std::fclose(f);
                }
            }
        }
    }

  private:
    int zoom() const {
        if (!full_) return n_;
        return std::max(1, std::min(width() / kWidth, height() / kHeight));
    }
    QPoint origin() const {
        if (!full_) return {0, 0};
        return {(width() - kWidth * zoom()) / 2, (height() - kHeight * zoom()) / 2};
    }
    void Restore(const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(picture_.scanLine(y) + r.left() * 4,
                        ground_.constScanLine(y) + r.left() * 4,
                        static_cast<std::size_t>(r.width()) * 4);
    }
    void Draw(const QRect& r, QColor c) {
        const quint32 v = c.rgb();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(reinterpret_cast<quint32*>(picture_.scanLine(y)) + r.left(), r.width(), v);
    }

    const QImage ground_;
    QImage picture_;
    QRect square_{100, 100, kSquare, kSquare};
    int dx_ = 3, dy_ = 2;
    int n_;
    bool full_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int period = 41, scale = 1;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--period") == 0 && i + 1 < argc) {
            period = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--full") == 0) {
            full = true;
        } else {
            std::fprintf(stderr, "usage: %s [--period MS] [--scale N] [--full]\n", argv[0]);
            return 2;
        }
    }
    View view(scale, full);
    if (full) {
        view.setGeometry(view.screen()->geometry());
        view.showFullScreen();
    } else {
        view.show();
    }
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, &view, [&view] { view.Step(); });
    frames.start(period);
    return QApplication::exec();
}
