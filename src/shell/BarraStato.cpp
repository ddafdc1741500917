#include "shell/BarraStato.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Ucs.h"
#include "farm/jobs/Lavoro.h"
#include "platform/Traduttore.h"

#include <QProgressBar>
#include <QStackedWidget>

namespace korvine {

namespace {

constexpr int MillisecondiPrimaDellaBarra = 300;
constexpr int MillisecondiTraDueDisegni = 50;

/// Its size does not follow its text, so that a new text costs no new layout.
QLabel* CreaCampo(const char* nome, const QString& testoPiuLungo)
{
    auto* campo = new QLabel;
    campo->setObjectName(nome);
    campo->setTextFormat(Qt::PlainText);
    campo->setIndent(8);
    campo->setFixedSize(campo->fontMetrics().horizontalAdvance(testoPiuLungo) + 16, campo->fontMetrics().height() + 4);
    return campo;
}

QString TestoPosizione(Punto2D punto)
{
    Punto2D p = ConvertiUcs(VersoUcs::DaMondo, punto);
    if (Impostazioni.OrdineCoordinate == OrdineAssi::NordEst)
        std::swap(p.X, p.Y);
    return Format(Impostazioni.FormatoCoordinate, p.X, p.Y);
}

} // namespace

BarraStato::BarraStato()
    : m_coordinate(CreaCampo("Coordinate", "-0000000.00000000 , -0000000.00000000")),
      m_oggetti(CreaCampo("Oggetti", "Ogg.:0000000/Sel.:0000000")),
      m_lavoro(CreaCampo("Lc", QString(LunghezzaNomeLavoro + 8, 'N'))), m_barra(new QProgressBar),
      m_oggettiOBarra(new QStackedWidget)
{
    setObjectName("BarraStato");
    setSizeGripEnabled(false);
    m_barra->setObjectName("Barra");
    m_oggettiOBarra->addWidget(m_oggetti);
    m_oggettiOBarra->addWidget(m_barra);
    m_oggettiOBarra->setFixedSize(m_oggetti->size());
    addPermanentWidget(m_coordinate);
    addPermanentWidget(m_oggettiOBarra);
    m_lavoro->setMinimumWidth(1); // gives way in a narrow window
    addPermanentWidget(m_lavoro, 100);
    // What others add goes to the right of this gap.
    addPermanentWidget(new QWidget, 1);
}

void BarraStato::Sincronizza(std::optional<Punto2D> punto)
{
    if (punto)
        m_coordinate->setText(TestoPosizione(*punto));
    m_lavoro->setText(Format(TraduciPerModulo("Lavoro: %s"),
                             Lavoro.Impostato() ? Lavoro.LavoroCorrente : TraduciPerModulo("Non trovato")));
    m_oggetti->setText(
        Format(TraduciPerModulo("Ogg.:%s/Sel.:%s"), Database.ContatoreEntita, Database.ContatoreSelezionati));
}

bool BarraStato::MostraAvanzamento(int percentuale)
{
    if (!m_durata.isValid()) {
        m_durata.start();
        m_prossimoDisegno = MillisecondiPrimaDellaBarra;
    }
    if (m_durata.elapsed() < m_prossimoDisegno)
        return false;
    m_prossimoDisegno = m_durata.elapsed() + MillisecondiTraDueDisegni;
    m_barra->setValue(percentuale);
    m_oggettiOBarra->setCurrentWidget(m_barra);
    m_oggettiOBarra->repaint();
    return true;
}

void BarraStato::NascondiAvanzamento()
{
    m_durata.invalidate();
    m_oggettiOBarra->setCurrentWidget(m_oggetti);
}

} // namespace korvine
