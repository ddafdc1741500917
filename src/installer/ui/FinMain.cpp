/*
 * Draws the splash, the flag icons and the start page. MostraApertura runs its own modal page and
 * shows nothing when the picture file does not exist. TFinMain first builds its buttons with empty
 * captions, then Traduzione fills them in. A flag button stores its language in the shared
 * Supporto and calls Traduzione again, so the pages opened later find the choice there.
 */
#include "installer/ui/FinMain.h"

#include "installer/ui/FinLicenza.h"
#include "platform/FileImmagine.h"

#include <QPropertyAnimation>

namespace korvine::kitbara {
namespace {

QPixmap Bandiera(Lingua lingua)
{
    const QRect drappo(0, 0, 104, 80);
    const QColor rosso(0xc8102e);
    QPixmap figura(drappo.size());
    figura.fill(lingua == Lingua::Italiano ? QColor(0xf4f5f0) : QColor(0x012169));
    QPainter pittore(&figura);
    pittore.setRenderHint(QPainter::Antialiasing);
    if (lingua == Lingua::Italiano) {
        // The side bands are 35 wide and the middle keeps 34 of the background fill: 35 + 34 + 35
        // = 104.
        pittore.fillRect(0, 0, 35, 80, QColor(0x008c45));
        pittore.fillRect(69, 0, 35, 80, rosso);
        return figura;
    }
    const auto croce = [&](QList<QLine> bracci, int spessore, int bordo) {
        // The wider white pen goes first and the red one over it, leaving a white edge: with 15
        // and 10, white is 25 wide and red covers the middle 15, so 5 shows on each side.
        for (const QPen& penna : {QPen(Qt::white, spessore + bordo), QPen(rosso, spessore)}) {
            pittore.setPen(penna);
            pittore.drawLines(bracci);
        }
    };
    // The diagonals come first so that the upright cross covers them where they meet.
    croce({{0, 0, 104, 80}, {0, 80, 104, 0}}, 5, 10);
    croce({{52, 0, 52, 80}, {0, 40, 104, 40}}, 15, 10);
    return figura;
}

QLabel* Figura(const QString& file, QSize dimensioni)
{
    auto* figura = new QLabel;
    // A picture of the medium that cannot be read whole is left out rather than shown with made-up rows.
    if (const Risultato<QImage> immagine = LeggiImmagine(file, 0, MassimoByteImmagineServer))
        figura->setPixmap(QPixmap::fromImage(*immagine));
    figura->setScaledContents(true);
    figura->setFixedSize(dimensioni);
    return figura;
}

} // namespace

void MostraApertura(const Supporto& supporto)
{
    const QString file = supporto.FileProdotto(QString(Prodotto::Lettera) + ".png");
    if (!QFileInfo::exists(file))
        return;
    Pagina apertura("FinApertura", supporto, nullptr);
    QLabel* figura = Figura(file, apertura.size());
    figura->setParent(&apertura);
    // The picture fills the whole page, so it goes beneath the title and the LbSplash label, which
    // would otherwise be hidden.
    figura->lower();

    constexpr int Dissolvenza = 425, Pausa = 2000, Durata = 2 * Dissolvenza + Pausa; // milliseconds
    // Key times are fractions of the whole: 425 of 2850 ms is about 0.149, so the page is fully
    // opaque from 0.149 to 0.851.
    constexpr double Opaca = double(Dissolvenza) / Durata;
    QPropertyAnimation opacita(&apertura, "windowOpacity");
    opacita.setDuration(Durata);
    opacita.setKeyValues({{0, 0.0}, {Opaca, 1.0}, {1 - Opaca, 1.0}, {1, 0.0}});
    QObject::connect(&opacita, &QPropertyAnimation::finished, &apertura, &QDialog::accept);
    // Started before exec, which blocks; the animation advances in the event loop that exec runs,
    // and its end accepts the page.
    opacita.start();
    apertura.exec();
}

TFinMain::TFinMain(Supporto& supporto) : Pagina("FinMain", supporto, nullptr)
{
    m_titolo->setObjectName("LB_Prog1");
    m_titolo->setText(Prodotto::Software);

    m_corpo->addStretch();
    m_corpo->setAlignment(Aggiungi(m_corpo, "ImgProg", Figura(supporto.FileProdotto("Image.png"), {400, 272})),
                          Qt::AlignHCenter);
    m_installa = AggiungiPulsante(m_corpo, "LB_Installa", {}, [this] { Prosegui(TFinLicenza(m_supporto, this)); });
    m_installa->setFlat(true);
    m_installa->setCursor(Qt::PointingHandCursor);
    m_corpo->setAlignment(m_installa, Qt::AlignHCenter);
    m_corpo->addStretch();

    AggiungiBandiera(m_pulsanti, "ImgLangITA", supporto, Lingua::Italiano);
    AggiungiBandiera(m_pulsanti, "ImgLangENG", supporto, Lingua::Inglese);
    m_pulsanti->addStretch();
    m_esci = AggiungiPulsante(m_pulsanti, "Btn_Esci", {}, [this] { accept(); });
    // Comes last, because Traduzione uses both text buttons and the flag of the chosen language,
    // which must already be in m_bandiere.
    Traduzione();
}

void TFinMain::AggiungiBandiera(QBoxLayout* dove, const QString& nome, Supporto& supporto, Lingua lingua)
{
    // The handler needs the non-const Supporto, as m_supporto is const. It keeps a reference, so
    // the caller's object must outlive this page.
    QPushButton* bandiera = m_bandiere[lingua] = AggiungiPulsante(dove, nome, {}, [this, &supporto, lingua] {
        supporto.AssegnaLingua(lingua);
        Traduzione();
    });
    bandiera->setIcon(Bandiera(lingua));
    bandiera->setToolTip(lingua == Lingua::Italiano ? "Italiano" : "English");
    bandiera->setCursor(Qt::PointingHandCursor);
    bandiera->setCheckable(true);
    bandiera->setAutoExclusive(true);
}

void TFinMain::Traduzione()
{
    m_installa->setText("• " + Traduci("StrInstallApplication"));
    m_esci->setText(Traduci("StrQuit"));
    m_bandiere[m_supporto.LinguaScelta()]->setChecked(true);
    for (const auto& [lingua, bandiera] : m_bandiere)
        bandiera->setIconSize(lingua == m_supporto.LinguaScelta() ? QSize(52, 40) : QSize(48, 36));
}

} // namespace korvine::kitbara
