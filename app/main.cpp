#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("5775"));
    QLabel placeholder(QStringLiteral("5775"));
    placeholder.resize(320, 568);
    placeholder.show();
    return QApplication::exec();
}
