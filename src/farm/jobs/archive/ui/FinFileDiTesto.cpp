#include "farm/jobs/archive/ui/FinFileDiTesto.h"

#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {

bool ModificaFileDiTesto(const QString& file)
{
    if (!EsisteFile(file))
        return false;
    const Risultato<QStringList> righe = LeggiRighe(file);
    if (!RiuscitoOAvvisa(righe))
        return false;
    QString testo = righe->join(u'\n');

    Dialogo f("FinFileDiTesto", NomeDelFile(file));
    f.SenzaPulsanteChiusura();
    const Elemento memo = f.Memo("MFileDiTesto", {}, testo);
    Grassetto(memo.Nodo().Controllo, 2);
    f.Componi({memo.Larghezza(34).Altezza(10)}, {f.PulsanteOk("ImgSalva", "Salva"), f.PulsanteAnnulla("ImgAnnulla")});
    // A list in UTF-16 stays so; one in Windows-1252 turns to UTF-16 only for a letter that the code page lacks.
    const bool unicode = VerificaFileUnicode(file);
    f.AllaConferma([&] {
        const QStringList righe = DividiRighe(testo);
        return RiuscitoOAvvisa(unicode ? SalvaTestoUnicode(file, righe) : ScriviRigheFedeli(file, righe));
    });
    return f.Esegui();
}

} // namespace korvine
