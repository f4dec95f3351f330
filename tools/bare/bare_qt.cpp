// The least a Qt Widgets program can do to show what the game shows and to carry the duties
// any program with menus and text carries: a 512x384 picture, enlarged by whole pixels, in
// which a small square moves every frame at the game's pacing, under a menu bar with three
// menus of the game's shape (submenus, radio and check items), with a counter drawn as text
// into the picture every frame. Only the square's and the counter's old and new places are
// repainted and enlarged. The measuring script runs it beside the game to see how far the game
// is from what Qt itself costs for the same work.
//
// usage: tassik-bare [--period MS] [--scale N] [--full] [--plain]
//   --period  the time from one frame to the next (the game's frame lasts its budget + 1 ms)
//   --scale   each picture pixel on N by N screen pixels (1 by default)
//   --full    full screen: the largest whole-number enlargement that fits, centred on black
//   --plain   the picture alone: no menu bar, no text (the first bare program)
// When TASSIK_FIRST_PAINT names a file, the monotonic time in microseconds at which the first
// picture was painted goes into it, as the game does.

#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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
// Where the counter is written, in picture pixels: the width of six digits of the font below.
const QRect kCounter(8, 4, 72, 16);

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
    View(int scale, bool full, bool text)
        : ground_(Ground()), picture_(ground_), n_(scale), full_(full), text_(text) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setWindowTitle(QStringLiteral("Tassik bare"));
        if (!full_) setFixedSize(kWidth * n_, kHeight * n_);
        font_.setPixelSize(13);
        Draw(square_, Qt::red);
        Count();
    }

    // One frame: the square one step on, the counter one up, and only their old and new
    // places shown again.
    void Step() {
        if (text_) {
            ++count_;
            Count();
            Show(kCounter);
        }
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
        Show(before | square_);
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
    void Show(const QRect& changed) {
        repaint(QRect(origin() + changed.topLeft() * zoom(), changed.size() * zoom()));
    }
    // The counter drawn as text by Qt's text stack, as a status line of a game is.
    void Count() {
        if (!text_) return;
        Restore(kCounter);
        QPainter p(&picture_);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(kCounter, Qt::AlignLeft | Qt::AlignVCenter, QString::number(count_));
    }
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
    bool text_;
    QFont font_;
    int count_ = 0;
    bool painted_ = false;
};

// Three menus of the game's shape: a submenu of plain items, submenus of radio items, check
// items, separators and shortcuts. None of them does anything.
void AddMenus(QMenuBar* bar) {
    QMenu* game = bar->addMenu(QStringLiteral("Game"));
    game->addAction(QStringLiteral("New Game"))->setShortcut(QKeySequence(Qt::Key_F2));
    QMenu* levels = game->addMenu(QStringLiteral("Select Level"));
    for (int i = 1; i <= 6; ++i)
        levels->addAction(QStringLiteral("Level %1").arg(i))->setEnabled(i < 6);
    game->addSeparator();
    game->addAction(QStringLiteral("Exit Game"));

    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    const auto radios = [options](const char* title, std::initializer_list<const char*> items,
                                  int checked) {
        QMenu* sub = options->addMenu(QString::fromUtf8(title));
        auto* group = new QActionGroup(sub);
        int i = 0;
        for (const char* item : items) {
            QAction* a = sub->addAction(QString::fromUtf8(item));
            a->setCheckable(true);
            a->setChecked(i++ == checked);
            group->addAction(a);
        }
    };
    radios("Game Speed", {"Normal", "Faster", "The Fastest"}, 0);
    radios("Number of Ants", {"6", "10"}, 1);
    radios("Language", {"English", "Finnish"}, 0);
    radios("Window Size", {"1x", "2x", "3x", "Full Screen"}, 0);
    for (const char* item : {"Sound", "Clear Colours"}) {
        QAction* a = options->addAction(QString::fromUtf8(item));
        a->setCheckable(true);
        a->setChecked(item[0] == 'S');
    }

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("How to Play"))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    help->addAction(QStringLiteral("About..."));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int period = 41, scale = 1;
    bool full = false, plain = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--period") == 0 && i + 1 < argc) {
            period = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--full") == 0) {
            full = true;
        } else if (std::strcmp(argv[i], "--plain") == 0) {
            plain = true;
        } else {
            std::fprintf(stderr, "usage: %s [--period MS] [--scale N] [--full] [--plain]\n",
                         argv[0]);
            return 2;
        }
    }
    // The plain program shows the view as its window; otherwise the view sits under a menu
    // bar in a main window, as the game's picture does.
    QMainWindow frame;
    auto* view = new View(scale, full, !plain);
    QWidget* top = view;
    if (!plain) {
        frame.setWindowTitle(view->windowTitle());
        AddMenus(frame.menuBar());
        frame.setCentralWidget(view);
        if (!full) frame.layout()->setSizeConstraint(QLayout::SetFixedSize);
        top = &frame;
    }
    if (full) {
        top->setGeometry(top->screen()->geometry());
        top->showFullScreen();
    } else {
        top->show();
    }
    view->setFocus();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, view, [view] { view->Step(); });
    frames.start(period);
    const int result = QApplication::exec();
    if (plain) delete view;
    return result;
}
