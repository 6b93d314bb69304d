// Saving a file without ever leaving it half written, and opening only regular files.
#include "tiedosto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void kerroSyy(char* syy, size_t koko, const char* mita, int virhe, const std::string& polku)
{
    if (syy && koko > 0)
        std::snprintf(syy, koko, "%s: %s (%s)", polku.c_str(), std::strerror(virhe), mita);
}

// The folder of a path, for the temporary file and for the fsync of the rename.
std::string kansio(const std::string& polku)
{
    size_t vinoviiva = polku.rfind('/');
    if (vinoviiva == std::string::npos)
        return ".";
    return vinoviiva == 0 ? "/" : polku.substr(0, vinoviiva);
}

bool kirjoitaKaikki(int fd, const char* data, size_t n)
{
    while (n > 0) {
        ssize_t r = write(fd, data, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            if (r == 0)
                errno = ENOSPC;
            return false;
        }
        data += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

} // namespace

bool tallennaTurvallisesti(const char* polku, const char* data, size_t n, char* syy, size_t syynKoko)
{
    // A link to the real file: replace what it points at, keep the link.
    std::string kohde = polku;
    char oikea[PATH_MAX];
    struct stat st;
    if (lstat(polku, &st) == 0 && S_ISLNK(st.st_mode) && realpath(polku, oikea))
        kohde = oikea;

    mode_t tila;
    if (stat(kohde.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            kerroSyy(syy, syynKoko, "not a regular file, left as it is", S_ISDIR(st.st_mode) ? EISDIR : EINVAL,
                     kohde);
            return false;
        }
        tila = st.st_mode & 07777;
    } else {
        mode_t maski = umask(0);
        umask(maski);
        tila = 0666 & ~maski;
    }

    // Beyond a file-size limit the kernel sends SIGXFSZ, which would end the game on the
    // spot; held off, the write fails with EFBIG and the old file stays.
    struct sigaction ohita, vanha;
    std::memset(&ohita, 0, sizeof(ohita));
    ohita.sa_handler = SIG_IGN;
    sigemptyset(&ohita.sa_mask);
    sigaction(SIGXFSZ, &ohita, &vanha);

    std::string vali = kohde + ".XXXXXX";
    bool ok = false;
    int fd = mkstemp(&vali[0]);
    if (fd < 0) {
        kerroSyy(syy, syynKoko, "cannot make a temporary file beside it", errno, kohde);
    } else {
        const char* vaihe = nullptr;
        if (fchmod(fd, tila) != 0)
            vaihe = "cannot give the temporary file the file's permissions";
        else if (!kirjoitaKaikki(fd, data, n))
            vaihe = "writing stopped, the old file is kept";
        else if (fsync(fd) != 0)
            vaihe = "flushing to the disk failed, the old file is kept";
        int virhe = errno;
        if (close(fd) != 0 && !vaihe) {
            vaihe = "closing failed, the old file is kept";
            virhe = errno;
        }
        if (!vaihe && rename(vali.c_str(), kohde.c_str()) != 0) {
            vaihe = "cannot put the new file in place, the old file is kept";
            virhe = errno;
        }
        if (vaihe) {
            unlink(vali.c_str());
            kerroSyy(syy, syynKoko, vaihe, virhe, kohde);
        } else {
            ok = true;
            // The rename itself reaches the disk with the folder's entry.
            int kfd = open(kansio(kohde).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (kfd >= 0) {
                fsync(kfd);
                close(kfd);
            }
        }
    }
    sigaction(SIGXFSZ, &vanha, nullptr);
    if (ok && syy && syynKoko > 0)
        syy[0] = '\0';
    return ok;
}

FILE* avaaTavallinenTiedosto(const char* polku)
{
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    int fd = open(polku, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    bool tavallinen = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!tavallinen) {
        int virhe = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        errno = virhe;
        return nullptr;
    }
    int liput = fcntl(fd, F_GETFL);
    if (liput >= 0)
        fcntl(fd, F_SETFL, liput & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        int virhe = errno;
        close(fd);
        errno = virhe;
    }
    return f;
}
