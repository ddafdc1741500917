/*
 * Builds the frame that the installer's pages fill in: title on top, body in the middle, buttons
 * and a product line below. Derived constructors add controls to m_corpo and m_pulsanti, which are
 * already attached to the page by then. Prosegui links the pages into a chain of nested modal
 * loops.
 */
#include "installer/ui/Pagina.h"

#include <QLabel>
#include <QPushButton>

namespace korvine::kitbara {
namespace {

// Several rules select by object name, so renaming a control also changes its look. LB_Prog1 is
// listed beside LB_Titolo because TFinMain renames the title.
constexpr const char* Aspetto = R"(
QDialog[pagina="true"] { background: white; border: 1px solid #c2c9d2; border-top: 8px solid #1f7ae0; }
QDialog[pagina="true"] > QLabel, QDialog[pagina="true"] > QRadioButton { color: #1f2730; }
QDialog[pagina="true"] > QPushButton { min-width: 90px; padding: 7px 12px; }
QDialog[pagina="true"] > QPushButton:flat { color: #1f7ae0; border: none; text-align: left; }
QDialog[pagina="true"] > QLabel#LbSplash { color: #5b6675; }
#LB_Titolo, #LB_Prog1 { font-size: 24px; font-weight: bold; }
#LB_Installa, #LB_Completata { font-size: 18px; font-weight: bold; }
QProgressBar { background: #dbe0e6; border: none; border-radius: 3px; }
QProgressBar::chunk { background: #1f7ae0; border-radius: 3px; }
)";

} // namespace

Pagina::Pagina(const QString& nome, const Supporto& supporto, QWidget* precedente)
    : QDialog(precedente, Qt::FramelessWindowHint | Qt::Dialog), m_supporto(supporto)
{
    setObjectName(nome);
    // The selectors match on this property, and Qt does not restyle a widget when a property
    // changes later, so it is set before the style sheet.
    setProperty("pagina", true);
    setWindowTitle(Prodotto::DirInst);
    setWindowIcon(QIcon(supporto.FileProdotto(QString("ICO_") + Prodotto::Lettera + ".ico")));
    setStyleSheet(Aspetto);
    setFixedSize(800, 600);

    auto* pagina = new QVBoxLayout(this);
    pagina->setContentsMargins(24, 32, 24, 14);
    pagina->setSpacing(12);
    m_titolo = Aggiungi(pagina, "LB_Titolo", new QLabel);
    // The stretch of 1 gives the body all spare height and keeps the buttons at the bottom.
    pagina->addLayout(m_corpo, 1);
    pagina->addLayout(m_pulsanti);
    Aggiungi(pagina, "LbSplash", new QLabel(QString(Prodotto::Software) + "  ·  CAD  ·  GIS  ·  GPS"));
}

QBoxLayout* Pagina::NuovaRiga()
{
    auto* riga = new QHBoxLayout;
    m_corpo->addLayout(riga);
    return riga;
}

QPushButton* Pagina::AggiungiPulsante(QBoxLayout* dove, const QString& nome, const QString& testo,
                                      std::function<void()> azione)
{
    QPushButton* pulsante = Aggiungi(dove, nome, new QPushButton(testo));
    connect(pulsante, &QPushButton::clicked, this, std::move(azione));
    return pulsante;
}

void Pagina::Prosegui(Pagina&& successiva)
{
    // Acceptance travels back through each waiting page and closes it; a rejected page just
    // uncovers this one, still open.
    if (successiva.exec() == Accepted)
        accept();
}

} // namespace korvine::kitbara
