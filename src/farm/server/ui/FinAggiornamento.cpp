#include "farm/server/ui/FinAggiornamento.h"

#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "platform/Traduttore.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <atomic>
#include <thread>

namespace korvine {
namespace {

constexpr int LatoImmagine = 256;
constexpr int AltezzaScritta = 37;

class TFrmAggiornamento : public QDialog {
public:
    TFrmAggiornamento(const std::function<void()>& lavoro, std::chrono::milliseconds periodo)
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

        auto* colonna = new QVBoxLayout(this);
        colonna->setContentsMargins(0, 0, 0, 0);
        colonna->addWidget(m_immagine, 0, Qt::AlignHCenter | Qt::AlignTop);
        colonna->addStretch();
        colonna->addWidget(m_scritta);

        m_chiudi.setInterval(periodo);
        connect(&m_chiudi, &QTimer::timeout, this, [this] { TmrChiudiTimer(); });
    }

    ~TFrmAggiornamento() override
    {
        for (std::thread* thread : {&m_aggiornamento, &m_grafico})
            if (thread->joinable())
                thread->join();
    }

    /// The download goes on to its end, whatever the user presses.
    void reject() override {}

protected:
    void showEvent(QShowEvent* evento) override
    {
        QDialog::showEvent(evento);
        if (m_aggiornamento.joinable())
            return;
        m_scritta->setText(TraduciPerModulo("Download Software..."));
        layout()->activate();
        setMask(QRegion(m_immagine->geometry()) + QRegion(m_scritta->geometry()));
        m_threadConclusi = 0;
        m_grafico = std::thread([this] { TThrGrafico(); });
        m_aggiornamento = std::thread([this] { TThrAggiornamento(); });
        m_chiudi.start();
    }

private:
    void TThrGrafico()
    {
        for (int k = 0;; k = 1 - k) {
            QMetaObject::invokeMethod(
                this, [this, k] { m_immagine->setPixmap(m_fotogrammi[k]); }, Qt::QueuedConnection);
            std::this_thread::sleep_for(m_periodo);
            if (m_threadConclusi.load() == 1)
                break;
        }
        m_threadConclusi = 2;
    }

    void TThrAggiornamento()
    {
        try {
            m_lavoro();
        } catch (...) {
            // A failed download shows afterwards, as files that are missing.
        }
        m_threadConclusi = 1;
    }

    void TmrChiudiTimer()
    {
        if (m_threadConclusi.load() < 2)
            return;
        m_chiudi.stop();
        QTimer::singleShot(100, this, [this] { accept(); });
    }

    std::function<void()> m_lavoro;
    std::chrono::milliseconds m_periodo;
    std::array<QPixmap, 2> m_fotogrammi;
    QLabel* m_immagine = new QLabel;
    QLabel* m_scritta = new QLabel;
    QTimer m_chiudi;
    /// The workers that have ended: the download sets 1, then the animation, once it sees it, 2.
    std::atomic<int> m_threadConclusi = 0;
    std::thread m_grafico;
    std::thread m_aggiornamento;
};

} // namespace

void MostraFinAggiornamento(const std::function<void()>& lavoro, std::chrono::milliseconds periodo)
{
    TFrmAggiornamento finestra(lavoro, periodo);
    EseguiModale(finestra);
}

} // namespace korvine
