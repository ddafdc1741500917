#include "cad/widgets/Dialogo.h"
#include "farm/prescription/ui/Finestre.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace korvine {

void MostraErroriImportazione(const QStringList& errori)
{
    static QPointer<QPlainTextEdit> memo;
    if (!memo) {
        auto* finestra = new QDialog(FinestraInPrimoPiano(), Qt::Tool | Qt::WindowStaysOnTopHint);
        finestra->setObjectName("FinErroriImportazione");
        finestra->setWindowTitle("Import errors");
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->resize(finestra->fontMetrics().height() * QSize(26, 9));
        memo = new QPlainTextEdit;
        memo->setObjectName("Memo");
        memo->setReadOnly(true);
        (new QVBoxLayout(finestra))->addWidget(memo);
    }
    memo->setPlainText(errori.join(u'\n'));
    memo->window()->show();
}

} // namespace korvine
