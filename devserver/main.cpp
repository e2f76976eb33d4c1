// The devserver program: the stand-in directory service on 127.0.0.1 until it is stopped.

#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Tiles, banners and pictures are drawn with text, which needs the GUI application; it shows
    // no window, so it needs no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after the environment variable is set, since the platform plugin is chosen
    // during construction.
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in directory service with sample data"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                        QStringLiteral("N"), QStringLiteral("5775"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the sample data."),
                                        QStringLiteral("DIR"), devserver::DevServer::builtInDataDirectory());
    parser.addOptions({portOption, dataOption});
    // process exits the program itself for --help and for unknown options.
    parser.process(application);

    bool portValid = false;
    // toUInt rejects negative numbers and non-digits, and the range check catches values above
    // 65535. Usage errors return 2, while a failed listen returns 1.
    const uint port = parser.value(portOption).toUInt(&portValid);
    if (!portValid || port > 65535) {
        std::fprintf(stderr, "devserver: --port needs a number from 0 to 65535\n");
        return 2;
    }
    const QString dataDirectory = parser.value(dataOption);
    if (!QDir(dataDirectory).exists()) {
        std::fprintf(stderr, "devserver: no data folder %s\n", qPrintable(dataDirectory));
        return 2;
    }

    devserver::DevServer server(dataDirectory);
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("devserver: serving %s on %s\n", qPrintable(dataDirectory),
                qPrintable(server.baseUrl().toString()));
    // Flushed so that a process reading piped output sees the serving line before the event loop
    // starts and blocks.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
