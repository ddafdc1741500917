/*
 * Sets up Qt's file dialog from a request: mode, title, filters, default extension and starting
 * place. The request's filter list is rewritten in Qt's form, and the default suffix then follows
 * the filter that the user selects.
 */
#include "cad/widgets/FinFile.h"

#include "platform/Percorsi.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

namespace korvine {

namespace {

/// Turns "Name|*.a;*.b|..." into "Name (*.a *.b)", ...
QStringList FiltriQt(const QString& elenco)
{
    static const QRegularExpression mascherePresenti(R"(\s*\(\s*\*[^()]*\)\s*$)");
    QStringList filtri;
    QStringList campi = elenco.split('|');
    // Fields go in pairs of name and masks, and a last one without a partner is dropped. "Testi
    // (*.txt)|*.txt;*.csv" gives "Testi (*.txt *.csv)": masks already in the name are cut so that
    // they do not appear twice.
    for (int i = 0; i + 1 < campi.size(); i += 2) {
        const QString maschere = campi[i + 1].replace("*.*", "*").replace(';', ' ').simplified();
        filtri << campi[i].remove(mascherePresenti) + " (" + maschere + ')';
    }
    return filtri;
}

/// The extension of a filter's first mask; empty when it takes any.
QString EstensioneDelFiltro(const QString& filtroQt)
{
    // "Testi (*.txt *.csv)" gives "txt", while "Tutti (*)" does not match and gives an empty
    // string.
    static const QRegularExpression prima(R"(\(\*\.(\w+)(?: [^()]*)?\)$)");
    return prima.match(filtroQt).captured(1);
}

} // namespace

FinFile::FinFile(const RichiestaFile& richiesta)
{
    using enum RichiestaFile::Scopo;
    setObjectName("FinFile");
    setOption(DontUseNativeDialog);
    setOption(DontConfirmOverwrite, !richiesta.ConfermaSovrascrittura);
    setAcceptMode(richiesta.Modo == Salva ? AcceptSave : AcceptOpen);
    setFileMode(richiesta.Modo == Salva ? AnyFile : richiesta.Modo == Apri ? ExistingFile : Directory);
    setOption(ShowDirsOnly, richiesta.Modo == Cartella);
    if (!richiesta.Titolo.isEmpty())
        setWindowTitle(TestoVisibile(richiesta.Titolo)); // a job name in it shows as the job list shows it
    // Keeps what follows the last dot, so ".dxf" and "dxf" both give "dxf".
    ImpostaFiltri(richiesta.Filtro, richiesta.Estensione.section('.', -1));
    Proponi(RisolviPercorso(richiesta.Percorso));
    if (const auto* elenco = findChild<QTreeView*>()) {
        elenco->header()->setStretchLastSection(false);
        elenco->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        elenco->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    resize(fontMetrics().height() * QSize(54, 34));
}

void FinFile::ImpostaFiltri(const QString& elenco, const QString& estensione)
{
    const QStringList filtri = FiltriQt(elenco);
    if (!filtri.isEmpty())
        setNameFilters(filtri);
    if (estensione.isEmpty())
        return;
    setDefaultSuffix(estensione);
    // A filter that takes any file brings back the requested extension, not that of the filter
    // before it.
    connect(this, &QFileDialog::filterSelected, this, [this, estensione](const QString& scelto) {
        const QString propria = EstensioneDelFiltro(scelto);
        setDefaultSuffix(propria.isEmpty() ? estensione : propria);
    });
}

// A path that is a folder is just opened. Otherwise its file name is proposed, even when its
// folder does not exist and the dialog stays where it was.
void FinFile::Proponi(const QString& percorso)
{
    if (EsisteCartella(percorso))
        return setDirectory(percorso);
    if (EsisteCartella(CartellaDelFile(percorso)))
        setDirectory(CartellaDelFile(percorso));
    selectFile(NomeDelFile(percorso));
}

} // namespace korvine
