/*
 * Opens the guidance window and runs the GPS section behind it until the window closes. The
 * `Visore` fills the dialog: its timer fetches finished frames and waiting sounds from the
 * section, while presses, keys and changes of size go the other way, into the shared state.
 * `MostraGuidaGPS` sets up the section, the window and a watch that fires each second, starts the
 * section, waits in the modal loop, and then closes the section with `poi`.
 */
#include "farm/gps/ui/FinGuidaGPS.h"

#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/gps/Pulsanti.h"
#include "farm/gps/SezioneGPS.h"
#include "farm/jobs/Lavoro.h"
#include "platform/Altoparlante.h"
#include "platform/FileImmagine.h"
#include "platform/FontiSistema.h"
#include "platform/Percorsi.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace korvine {
namespace {

QString FileAvviso(Avviso avviso)
{
    const QString cartella = Programma.CartellaProgramma + "Sound/";
    switch (avviso) {
    case Avviso::Clic: return cartella + "Click.Wav";
    case Avviso::Errore: return cartella + "Error.Wav";
    case Avviso::PuntoRegistrato: return cartella + "RecordPt.Wav";
    case Avviso::SegnaleAssente: return cartella + "SignalNo.Wav";
    }
    return {};
}

/// Each picture at the size that its file gives.
QHash<QString, QImage> CaricaIconeGPS()
{
    QHash<QString, QImage> icone;
    for (const VoceCartella& file : ElencaFile(Programma.CartellaProgramma + "Icons/Guidance/*.svg")) {
        const QString nome = NomeSenzaEstensione(file.Percorso);
        // The key is the file's name without extension, by which `Schermo::Icona` looks it up. The
        // pictures are made here and kept as `QImage`, because a `QPixmap` belongs to the window's
        // thread and the frames are painted in another.
        icone[nome] = Icona("Guidance/" + nome).pixmap(LeggiIntestazioneImmagine(file.Percorso).Dimensioni).toImage();
    }
    return icone;
}

/// Shows the frames of the drawing thread, plays the sounds of all threads, and passes presses on.
class Visore : public QWidget {
public:
    Visore(SezioneGPS& sezione, Azione esci) : m_sezione(sezione), m_esci(std::move(esci))
    {
        setObjectName("Disegno");
        // Qt no longer clears the widget before painting, so `paintEvent` has to cover all of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without the focus, F10 would not reach `keyPressEvent`.
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(640, 520);
        startTimer(25ms);
    }

private:
    // The workers never wait for this thread, so it can always join them.
    void timerEvent(QTimerEvent*) override
    {
        // When there is no newer frame, the last one stays in `m_fotogramma` and nothing is
        // repainted.
        if (m_sezione.RitiraFotogramma(m_fotogramma)) {
            setAccessibleDescription(m_fotogramma.Testo);
            update();
        }
        // `exchange` stores the new answer and returns the old, so a repaint is asked for just
        // when the drawing thread stops or recovers, not at each tick.
        if (const bool fermo = m_sezione.DisegnoBloccato(); std::exchange(m_fermo, fermo) != fermo)
            update();
        // The list is taken and emptied in one step: each sound plays once, and one added
        // meanwhile waits for the next tick. The playing is done after the state has been let go.
        const auto avvisi =
            m_sezione.Stato().Usa([](StatoSezione& stato) { return std::exchange(stato.DaSuonare, {}); });
        for (const Avviso avviso : avvisi)
            m_altoparlante.Suona(FileAvviso(avviso));
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        // After a resize the frame at hand still has the old size, and before the first one it is
        // empty; black fills what it leaves open.
        if (m_fotogramma.Immagine.deviceIndependentSize() != size())
            pittore.fillRect(rect(), Qt::black);
        pittore.drawImage(0, 0, m_fotogramma.Immagine);
        if (!m_fermo)
            return;
        // The drawing thread cannot say it, so the window does.
        QFont fonte = font();
        fonte.setPixelSize(28);
        pittore.setFont(fonte);
        pittore.setPen(Qt::red);
        pittore.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         TraduciStringa("Il disegno non risponde: la vista è ferma"));
    }

    void resizeEvent(QResizeEvent*) override
    {
        // The drawing thread learns here how large the next frame must be, and for what pixel
        // density.
        m_sezione.Stato().Modifica([this](StatoSezione& stato) {
            stato.VistaGPS.Dimensioni = size();
            stato.VistaGPS.Densita = devicePixelRatioF();
        });
    }

    void mousePressEvent(QMouseEvent* evento) override
    {
        // `PremiPulsante` answers whether the press means leaving. The window is closed after the
        // change to the state is over, not from inside it.
        if (m_sezione.Stato().Modifica([&](StatoSezione& stato) { return PremiPulsante(stato, evento->pos()); }))
            m_esci();
    }

    void keyPressEvent(QKeyEvent* evento) override
    {
        // Other keys go on to the base class, which leaves them to the dialog.
        if (evento->key() != Qt::Key_F10)
            return QWidget::keyPressEvent(evento);
        m_sezione.Stato().Modifica([](StatoSezione& stato) { stato.VistaGPS.MostraStatoThread ^= true; });
    }

    SezioneGPS& m_sezione;
    Azione m_esci;
    Fotogramma m_fotogramma;
    bool m_fermo = false; ///< Whether the frame is old, since the drawing thread hangs.
    Altoparlante m_altoparlante;
};

/// From the corner of the screen, as large as the main window.
void Colloca(QWidget& finestra)
{
    // Without a main window the screen is that of the new window, which then takes all the space
    // available.
    const QWidget* principale = FinestraInPrimoPiano();
    const QRect schermo = (principale ? principale : &finestra)->screen()->availableGeometry();
    finestra.resize(principale ? principale->size() : schermo.size());
    finestra.move(schermo.topLeft());
}

} // namespace

void MostraGuidaGPS(const ImpostazioniGPS& impostazioni, const std::function<Esito()>& poi)
{
    // Declared before the dialog and the timer, and so destroyed after them: both hold references
    // to it.
    SezioneGPS sezione(impostazioni,
                       {.Fonte = FonteDaNome("Arial"), .Icone = CaricaIconeGPS(), .NomeLavoro = Lavoro.LavoroCorrente});
    Dialogo finestra("FinGuidaGPS", "Importa da GPS");
    auto* disposizione = new QVBoxLayout(&finestra);
    disposizione->setContentsMargins({});
    // Once added to the layout the widget belongs to the dialog, which deletes it.
    auto* visore = new Visore(sezione, [&] { finestra.reject(); });
    disposizione->addWidget(visore);
    visore->setFocus();
    Colloca(finestra);

    QTimer guardiano;
    guardiano.callOnTimeout([&] { sezione.Sorveglia(); });
    guardiano.start(1s);
    sezione.Avvia();
    EseguiModale(finestra);
    // The watch stops before the section closes, so that `Sorveglia` is not called on workers that
    // are being ended.
    guardiano.stop();
    sezione.Chiudi(poi);
}

} // namespace korvine
