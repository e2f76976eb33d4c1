// The floor for the app's start: a bare Qt Widgets program showing one window of the app's size
// (320 × 568 points, or 1024 × 768 with --tablet) with one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool tablet = QApplication::arguments().contains(QStringLiteral("--tablet"));
    QLabel window(QStringLiteral("5775"));
    window.resize(tablet ? QSize(1024, 768) : QSize(320, 568));
    window.show();
    return QApplication::exec();
}
