// The service tests run as on a machine without sound, even where a sound server plays: the audio
// service asks for an output once per process, and this points it at a server that does not exist
// before any test starts.
#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool kNoSoundServer =
    qputenv("PULSE_SERVER", QByteArray("unix:/nonexistent/tav-no-audio"));

}  // namespace
