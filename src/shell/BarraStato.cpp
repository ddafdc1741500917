#include "shell/BarraStato.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Ucs.h"
#include "farm/jobs/Lavoro.h"
#include "platform/Percorsi.h"
#include "platform/Traduttore.h"

#include <QProgressBar>
#include <QStackedWidget>

namespace korvine {

namespace {

constexpr int MillisecondiPrimaDellaBarra = 300;
constexpr int MillisecondiTraDueDisegni = 50;

/// A field of fixed size, so that a new text costs no new layout: `Adatta` sizes it to the widest text it expects.
QLabel* CreaCampo(const char* nome)
{
    auto* campo = new QLabel;
    campo->setObjectName(nome);
    campo->setTextFormat(Qt::PlainText);
    campo->setIndent(8);
    return campo;
}

QSize MisuraPer(const QLabel& campo, const QString& testo)
{
    // The bounding box, not the font's own height: glyphs taken from another font, as Chinese ones are, may be taller.
    const QFontMetrics misure = campo.fontMetrics();
    const int altezza = std::max(misure.height(), misure.boundingRect(testo).height());
    return {misure.horizontalAdvance(testo) + 2 * campo.indent(), altezza + 4};
}

/// Makes the field wide and tall enough for `testo`; `ancheStringere` lets it narrow as well.
void Adatta(QLabel& campo, const QString& testo, bool ancheStringere = true)
{
    const QSize misura = MisuraPer(campo, testo);
    campo.setFixedSize(ancheStringere ? misura : misura.expandedTo(campo.size()));
}

/// The widest text that a format of two coordinates gives for figures of eight digits before the point.
QString CampioneCoordinate(const QString& formato)
{
    constexpr double Largo = -88888888.888888888;
    return ModelloCoordinate::Da(formato).Applica(Largo, Largo);
}

QString TestoPosizione(Punto2D punto)
{
    Punto2D p = ConvertiUcs(VersoUcs::DaMondo, punto);
    if (Impostazioni.OrdineCoordinate == OrdineAssi::NordEst)
        std::swap(p.X, p.Y);
    return ModelloCoordinate::Da(Impostazioni.FormatoCoordinate).Applica(p.X, p.Y);
}

} // namespace

BarraStato::BarraStato()
    : m_coordinate(CreaCampo("Coordinate")), m_oggetti(CreaCampo("Oggetti")), m_lavoro(CreaCampo("Lc")),
      m_barra(new QProgressBar), m_oggettiOBarra(new QStackedWidget)
{
    setObjectName("BarraStato");
    setSizeGripEnabled(false);
    m_barra->setObjectName("Barra");
    m_oggettiOBarra->addWidget(m_oggetti);
    m_oggettiOBarra->addWidget(m_barra);
    addPermanentWidget(m_coordinate);
    addPermanentWidget(m_oggettiOBarra);
    addPermanentWidget(m_lavoro, 100);
    // What others add goes to the right of this gap.
    addPermanentWidget(new QWidget, 1);
}

void BarraStato::Sincronizza(std::optional<Punto2D> punto)
{
    const Modelli modelli{.Coordinate = Impostazioni.FormatoCoordinate,
                          .Oggetti = TraduciPerModulo("Ogg.:%s/Sel.:%s"),
                          .Lavoro = TraduciPerModulo("Lavoro: %s")};
    if (modelli != m_modelli) {
        m_modelli = modelli;
        AdattaCampi();
    }
    if (punto) {
        const QString testo = TestoPosizione(*punto);
        // A point beyond the sample makes the field grow; it narrows again with the next format.
        if (testo != m_coordinate->text())
            Adatta(*m_coordinate, testo, false);
        m_coordinate->setText(testo);
    }
    m_lavoro->setText(Format(m_modelli.Lavoro, Lavoro.Impostato() ? TestoVisibile(Lavoro.LavoroCorrente)
                                                                  : TraduciPerModulo("Non trovato")));
    m_oggetti->setText(Format(m_modelli.Oggetti, Database.ContatoreEntita, Database.ContatoreSelezionati));
}

void BarraStato::AdattaCampi()
{
    Adatta(*m_coordinate, CampioneCoordinate(m_modelli.Coordinate));
    Adatta(*m_oggetti, Format(m_modelli.Oggetti, "0000000", "0000000"));
    m_oggettiOBarra->setFixedSize(m_oggetti->size());
    Adatta(*m_lavoro, Format(m_modelli.Lavoro, QString(LunghezzaNomeLavoro, 'N')));
    m_lavoro->setMinimumWidth(1); // gives way in a narrow window
}

void BarraStato::changeEvent(QEvent* evento)
{
    QStatusBar::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        m_modelli = {};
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
