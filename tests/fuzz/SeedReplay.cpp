// Runs each seed input once through the fuzz entry point, for builds without libFuzzer. Arguments: seed
// files or folders of them.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Called as libFuzzer calls them: initialize once, then one input per call.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A path that is not a folder, even one that does not exist, is returned as is and counted as
// unreadable if it fails to open. A folder gives only its files, sorted by name, without its
// subfolders.
QStringList seedFiles(const QString& path) {
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    int unreadable = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& path : seedFiles(QString::fromLocal8Bit(argv[i]))) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                ++unreadable;
                continue;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                   std::size_t(input.size()));
            ++replayed;
        }
    }
    // "passed" counts inputs that ran to the end; a broken property aborts before this line.
    std::printf("%d passed, %d failed\n", replayed, unreadable);
    // Exits with 1 when no seed ran or any file could not be opened.
    return replayed > 0 && unreadable == 0 ? 0 : 1;
}
