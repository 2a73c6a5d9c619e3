#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <memory>

namespace Tav::Services {

class AudioSource;

// A sound a screen keeps of its own rather than by key of the configuration, for instance a clip
// tied to one view. It follows the sound switch like every effect:
//
//     StandaloneSound { id: chime; clip: "Audio/Ui/Achievement" }
//     ... chime.play()
//
// It registers under its key (its objectName when no key is set, else a key of its own) while it
// lives, and must live in a
// scene: scenes go before the services do.
class StandaloneSound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY keyChanged)
    Q_PROPERTY(QString clip READ ClipPath WRITE SetClipPath NOTIFY clipChanged)
    Q_PROPERTY(bool loop READ Loop WRITE SetLoop NOTIFY loopChanged)

  public:
    explicit StandaloneSound(QObject* parent = nullptr);
    ~StandaloneSound() override;

    const QString& Key() const { return key; }
    void SetKey(const QString& next);
    const QString& ClipPath() const { return clipPath; }
    void SetClipPath(const QString& next);
    bool Loop() const { return loop; }
    void SetLoop(bool on);
    bool IsPlaying() const;

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void keyChanged();
    void clipChanged();
    void loopChanged();

  private:
    void Register();
    void Deregister();

    QString key;
    QString registeredKey;
    QString clipPath;
    bool loop = false;
    std::unique_ptr<AudioSource> source;
};

}  // namespace Tav::Services
