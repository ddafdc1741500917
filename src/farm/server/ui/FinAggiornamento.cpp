#include "farm/server/ui/FinAggiornamento.h"

#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "platform/Traduttore.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvine {
namespace {

constexpr int LatoImmagine = 256;
constexpr int AltezzaScritta = 37;

class TFrmAggiornamento : public QDialog {
public:
    TFrmAggiornamento(const std::function<void(std::stop_token)>& lavoro, std::chrono::milliseconds periodo)
        : QDialog(FinestraInPrimoPiano(), Qt::Dialog | Qt::FramelessWindowHint), m_lavoro(lavoro), m_periodo(periodo)
    {
        setObjectName("FrmAggiornamento");
        setWindowTitle(TraduciPerModulo("Download Software..."));
        setFixedSize(600, 300);
        m_fotogrammi = {Icona("Aggiornamento1").pixmap(LatoImmagine), Icona("Aggiornamento2").pixmap(LatoImmagine)};

        m_immagine->setObjectName("ImgAggiornamento");
        m_immagine->setFixedSize(LatoImmagine, LatoImmagine);
        m_immagine->setScaledContents(true);
        m_immagine->setPixmap(m_fotogrammi[0]);
        m_scritta->setObjectName("LbAggiornamento");
        m_scritta->setFixedHeight(AltezzaScritta);
        m_scritta->setAlignment(Qt::AlignCenter);
        m_scritta->setStyleSheet("background: #ffff00; color: #ff0000; font-weight: bold; font-size: 32px;");

        m_annulla->setObjectName("BtnAnnulla");
        m_annulla->setText(TraduciPerModulo("Annulla"));
        connect(m_annulla, &QPushButton::clicked, this, [this] { reject(); });

        auto* colonna = new QVBoxLayout(this);
        colonna->setContentsMargins(0, 0, 0, 0);
        colonna->addWidget(m_immagine, 0, Qt::AlignHCenter | Qt::AlignTop);
        colonna->addStretch();
        colonna->addWidget(m_annulla, 0, Qt::AlignHCenter);
        colonna->addStretch();
        colonna->addWidget(m_scritta);

        m_chiudi.setInterval(periodo);
        connect(&m_chiudi, &QTimer::timeout, this, [this] { TmrChiudiTimer(); });
        // The workers hand the window numbers only, which it looks at from its own thread, as the other windows with
        // workers do: a closure posted from a worker is memory of that thread read on this one.
        m_sguardo.setInterval(std::chrono::milliseconds(20));
        connect(&m_sguardo, &QTimer::timeout, this, [this] { Guarda(); });
    }

    ~TFrmAggiornamento() override
    {
        for (std::thread* thread : {&m_aggiornamento, &m_grafico})
            if (thread->joinable())
                thread->join();
    }

    /// Asks the download to stop; the window closes once it has.
    void reject() override
    {
        m_annulla->setEnabled(false);
        m_arresto.request_stop();
    }

    bool Annullato() const { return m_arresto.stop_requested(); }

protected:
    void showEvent(QShowEvent* evento) override
    {
        QDialog::showEvent(evento);
        if (m_aggiornamento.joinable())
            return;
        m_scritta->setText(TraduciPerModulo("Download Software..."));
        layout()->activate();
        setMask(QRegion(m_immagine->geometry()) + QRegion(m_annulla->geometry()) + QRegion(m_scritta->geometry()));
        m_threadConclusi = 0;
        m_grafico = std::thread([this] { TThrGrafico(); });
        m_aggiornamento = std::thread([this] { TThrAggiornamento(); });
        m_chiudi.start();
        m_sguardo.start();
    }

private:
    void TThrGrafico()
    {
        for (int k = 0;; k = 1 - k) {
            // Drawn on the main thread, by `Guarda`.
            m_fotogramma = k;
            // The pause ends early with the download, so that the window closes at once.
            std::unique_lock blocco(m_mutex);
            if (m_fine.wait_for(blocco, m_periodo, [this] { return m_threadConclusi.load() == 1; }))
                break;
        }
        m_threadConclusi = 2;
    }

    /// Draws the frame that the animation chose, and closes the window once both workers have ended.
    void Guarda()
    {
        if (const int k = m_fotogramma.load(); k != m_mostrato) {
            m_immagine->setPixmap(m_fotogrammi[k]);
            m_mostrato = k;
        }
        if (m_threadConclusi.load() == 2) {
            m_sguardo.stop();
            TmrChiudiTimer();
        }
    }

    void TThrAggiornamento()
    {
        try {
            m_lavoro(m_arresto.get_token());
        } catch (...) {
            // A failed download shows afterwards, as files that are missing.
        }
        {
            const std::lock_guard blocco(m_mutex);
            m_threadConclusi = 1;
        }
        m_fine.notify_all();
    }

    void TmrChiudiTimer()
    {
        if (m_threadConclusi.load() < 2 || !m_chiudi.isActive())
            return;
        m_chiudi.stop();
        QTimer::singleShot(100, this, [this] { done(Annullato() ? Rejected : Accepted); });
    }

    std::function<void(std::stop_token)> m_lavoro;
    std::chrono::milliseconds m_periodo;
    std::array<QPixmap, 2> m_fotogrammi;
    QLabel* m_immagine = new QLabel;
    QLabel* m_scritta = new QLabel;
    QPushButton* m_annulla = new QPushButton;
    QTimer m_chiudi;
    QTimer m_sguardo;
    std::atomic<int> m_fotogramma = 0; ///< Of the animation, chosen by its worker.
    int m_mostrato = 0;
    std::stop_source m_arresto;
    std::mutex m_mutex;
    std::condition_variable m_fine;
    /// The workers that have ended: the download sets 1, then the animation, once it sees it, 2.
    std::atomic<int> m_threadConclusi = 0;
    std::thread m_grafico;
    std::thread m_aggiornamento;
};

} // namespace

bool MostraFinAggiornamento(const std::function<void(std::stop_token)>& lavoro, std::chrono::milliseconds periodo)
{
    TFrmAggiornamento finestra(lavoro, periodo);
    EseguiModale(finestra);
    return !finestra.Annullato();
}

} // namespace korvine
