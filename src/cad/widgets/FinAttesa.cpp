#include "cad/widgets/FinAttesa.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>

namespace korvine {

namespace {
constexpr int DistanzaDalFondo = 40;
}

TFinAttesa::TFinAttesa() : Dialogo("FinAttesa", {}), m_barra(new QProgressBar)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::WaitCursor);
    m_barra->setTextVisible(false);
    m_barra->setFixedHeight(fontMetrics().height() * 2 / 3);
    Componi({Scritta("Messaggio", {}).In(m_messaggio), Controllo("Barra", {}, m_barra).Larghezza(48)}, {});
    m_messaggio->setAlignment(Qt::AlignCenter);
}

void TFinAttesa::Mostra(const StatoAttesa& stato)
{
    setWindowTitle(stato.Titolo);
    m_barra->setMaximum(std::max(stato.Massimo, 1));
    m_barra->setValue(std::clamp(stato.Valore, 0, m_barra->maximum()));
    if (!isVisible() || m_messaggio->text() != stato.Testo) {
        m_messaggio->setText(stato.Testo);
        layout()->activate();
        const QWidget* davanti = FinestraInPrimoPiano();
        const QRect schermo = (davanti ? davanti : this)->screen()->availableGeometry();
        QRect posto = frameGeometry();
        posto.moveCenter(schermo.center());
        if (stato.InBasso)
            posto.moveBottom(schermo.bottom() - DistanzaDalFondo);
        move(posto.topLeft());
        show();
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace korvine
