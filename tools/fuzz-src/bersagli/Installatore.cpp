// What the installer reads from its medium: the phrases of its pages, the copy list, the program's own phrases, and
// the settings of the medium that complete an older CAD.INI.
#include "Bersagli.h"
#include "installer/ImpostazioniIniziali.h"
#include "installer/ListaCopia.h"
#include "installer/Supporto.h"
#include "platform/File.h"

#include <QDir>

namespace korvine::fuzz {
namespace {

using namespace kitbara;

/// The phrases of the pages, the copy list, the program's phrases in English and the medium's CAD.INI, which the
/// seeds' list names.
void ProvaInstallatore(QByteArrayView byte)
{
    const QString supporto = CartellaFuzz() + "supporto/";
    const Destinazione destinazione{.PercorsoProgramma = CartellaFuzz() + "installato",
                                    .PercorsoDati = CartellaFuzz() + "dati"};
    // The folders are made once per process, on the first input; later inputs reuse them. mkpath
    // also succeeds on a folder that already exists, so one left by an earlier run does no harm.
    static const bool cartelle =
        QDir().mkpath(supporto + Prodotto::DirInst) && QDir().mkpath(destinazione.PercorsoProgramma);
    if (!cartelle)
        std::abort();
    // The loop below indexes four parts, in the order of the names in file. SemiInstallatore joins
    // its parts in that same order, so a change to one needs the other two.
    const std::vector<QByteArray> parti = Parti(byte, 4);
    const QString prodotto = QString("supporto/") + Prodotto::DirInst + '/';
    const QString file[] = {"supporto/Inst.lan", prodotto + "List.lst", prodotto + "traduzioni_ENG.LAN",
                            prodotto + "CAD.INI"};
    for (std::size_t i = 0; i < std::size(file); ++i)
        (void)FileIngresso(file[i], parti[i]);
    // A CAD.INI left here by an earlier input would make the outcome depend on the order of the
    // inputs. The result is ignored because the file may well not exist.
    std::ignore = EliminaFile(destinazione.PercorsoProgramma + "/CAD.INI");

    // The medium is opened after the four files are written, so that it meets the files of this
    // input.
    Supporto medium(supporto);
    (void)medium.Completo();
    // English comes last and stays assigned when the copy list is read, matching the language then
    // given to CompletaIniCAD.
    for (const Lingua lingua : {Lingua::Italiano, Lingua::Inglese}) {
        medium.AssegnaLingua(lingua);
        for (int edizione = 0; edizione < 8; ++edizione)
            (void)medium.NomeEdizione(edizione);
        (void)medium.Traduci("StrReplaceLINEE");
    }
    const ListaCopia lista = LeggiListaCopia(medium, destinazione);
    (void)CompletaIniCAD(destinazione, lista, Lingua::Inglese);
    medium.AssegnaLingua(Lingua::Italiano);
}

// Two seeds: one with four filled parts, and one with the phrases alone and the other three parts
// empty.
std::vector<QByteArray> SemiInstallatore()
{
    // The three records differ on purpose: one is complete, one has an empty English translation,
    // and one has a code and nothing else. The text starts with a UTF-8 byte order mark.
    const QByteArray frasi = "\xEF\xBB\xBF<record>\r\n<code>StrMaps</code>\r\n<origin>Mappe</origin>\r\n"
                             "<translate_ENG>Maps</translate_ENG>\r\n</record>\r\n<record>\r\n"
                             "<code>StrReplaceLINEE</code>\r\n<origin>Sostituire i tipi di linea?</origin>\r\n"
                             "<translate_ENG></translate_ENG>\r\n</record>\r\n<record><code>x</code></record>\r\n";
    // The counts agree with the entries: Dir#=3 goes with Dir1 to Dir3, and Max#=3 in GROUP1 with
    // File1 to File3. The entry for LINEE.LIN names StrReplaceLINEE, a code that the phrases above
    // define.
    const QByteArray lista = "[GENERAL]\r\nBuilt=78\r\nDir#=3\r\nDir1=GROUP1,,%1\\,Korvine,,0\r\n"
                             "Dir2=GROUP2,Types\\,%1\\Types\\,Types,K,0\r\nDir3=GROUP3,Data\\,%2\\,Data,X,0\r\n\r\n"
                             "[GROUP1]\r\nMax#=3\r\nFile1=Korvine,Korvine,0,,,\r\nFile2=CAD.INI,CAD.INI,1,,,\r\n"
                             "File3=traduzioni_ENG.LAN,traduzioni_ENG.LAN,11,,,K\r\n\r\n[GROUP2]\r\nMax#=1\r\n"
                             "File1=LINEE.LIN,LINEE.LIN,2,T:StrReplaceLINEE|1,,\r\n\r\n[GROUP3]\r\nMax#=1\r\n"
                             "File1=KRVWORK.DBW,KRVWORK.DBW,1,,,\r\n";
    // The first 24 lines of the distributed file keep the seed short. Splitting drops the line
    // feeds, so the loop puts one back after each line.
    QByteArray traduzioni;
    for (const QByteArray& riga : FileDistribuito("traduzioni_ENG.LAN").split('\n').mid(0, 24))
        traduzioni += riga + '\n';
    // The entries of [Compatibilita] start at C2 and differ in length: C2 has four fields and C3
    // has three.
    const QByteArray cad = "[AGGANCIO]\r\n_ACAD2018=C:\\Programmi\\CAD\r\n[Compatibilita]\r\nC2=AUTOCAD§2000§0§1\r\n"
                           "C3=AutoCAD§R12§1\r\n[Tipolinea]\r\nNome=Croci.lin\r\n";
    return {Unisci({frasi, lista, traduzioni, cad}), Unisci({frasi, {}, {}, {}})};
}

const Bersagli bersagli{{.Nome = "installatore", .Prova = ProvaInstallatore, .Semi = SemiInstallatore}};

} // namespace
} // namespace korvine::fuzz
