#pragma once

// A program at a start's socket that is not the running app: a child process that listens at the
// path, as this test's user or as the unprivileged user "nobody", and for each connection keeps
// silent, answers as the running app would, or sends without end and without a line break. Ended
// with the object. The child only makes async-signal-safe calls, as the test program has threads.

#include <atomic>
#include <csignal>
#include <cstring>
#include <new>

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>

class RawPeer {
public:
    enum class Behaviour { Silent, Answer, Flood };
    enum class User { Same, Nobody };

    RawPeer(const QString& socketPath, Behaviour behaviour, User user = User::Same) {
        m_taken = static_cast<std::atomic<qint64>*>(
            mmap(nullptr, sizeof *m_taken, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        const passwd* nobody = getpwnam("nobody");
        int ready[2];
        if (m_taken == MAP_FAILED || pipe(ready) != 0 || (user == User::Nobody && !nobody))
            return;
        new (m_taken) std::atomic<qint64>(0);
        const QByteArray path = QFile::encodeName(socketPath);
        m_child = fork();
        if (m_child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (user == User::Nobody && (setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                                         setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0))
                _exit(1);
            serve(path.constData(), behaviour, ready[1], m_taken);
        }
        close(ready[1]);
        char byte = 0;
        m_listening = m_child > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~RawPeer() {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        if (m_taken != MAP_FAILED)
            munmap(m_taken, sizeof *m_taken);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool isListening() const { return m_listening; }
    // How many bytes went out to the starts, into their sockets' buffers or read.
    qint64 bytesTaken() const { return m_taken->load(); }

private:
    [[noreturn]] static void serve(const char* path, Behaviour behaviour, int ready,
                                   std::atomic<qint64>* taken) {
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        strncpy(address.sun_path, path, sizeof address.sun_path - 1);
        unlink(path);
        if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(server, 8) != 0)
            _exit(1);
        const char byte = 1;
        if (write(ready, &byte, 1) != 1)
            _exit(1);
        static char block[65536];
        memset(block, 'x', sizeof block);
        for (;;) {
            const int connection = accept(server, nullptr, nullptr);
            if (connection < 0)
                continue;
            if (behaviour == Behaviour::Answer) {
                static const char answer[] = "raised\n";
                send(connection, answer, sizeof answer - 1, MSG_NOSIGNAL);
            }
            while (behaviour == Behaviour::Flood) {
                const ssize_t sent = send(connection, block, sizeof block, MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                taken->fetch_add(sent);
            }
            // Silent and answered connections stay open until the other end leaves.
        }
    }

    pid_t m_child = -1;
    bool m_listening = false;
    std::atomic<qint64>* m_taken = static_cast<std::atomic<qint64>*>(MAP_FAILED);
};
