#include "shell/about/Prodotto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/dialogs/FinestraTesto.h"
#include "platform/Documenti.h"
#include "platform/File.h"
#include "platform/Licenza.h"
#include "platform/Percorsi.h"

namespace korvine {

namespace {

QString FileContrattoLicenza()
{
    return Programma.CartellaSupport + "License_" + OttieniCodiceLingua(LinguaCorrente()) + ".TXT";
}

QStringList LeggiContrattoLicenza()
{
    const QString file = FileContrattoLicenza();
    const QStringList incorporato = TestoLicenza(LinguaCorrente() == LinguaItaliana);
    if (!EsisteFile(file))
        static_cast<void>(ScriviRighe(file, incorporato)); // it can be read without its file too
    const auto righe = LeggiRighe(file);
    return righe ? *righe : incorporato;
}

} // namespace

QString IndirizzoWeb()
{
    const QString indirizzo = IniProgramma().LeggiTesto("Assistenza", "SitoWeb");
    return indirizzo.isEmpty() ? "www.vexil.example" : indirizzo;
}

void ApriSitoWeb()
{
    const QString indirizzo = IndirizzoWeb();
    if (!ApriIndirizzo(indirizzo))
        MostraMessaggio(TraduciFormato("Impossibile accedere al sito di %s:!\nCollegarsi manualmente a %s!",
                                       NomeProdotto, indirizzo));
}

void MostraContrattoLicenza()
{
    MostraFinestraTesto(Frase("CONTRATTO LICENZA D'USO"), LeggiContrattoLicenza(),
                        {.Massimizzata = true, .NomeFile = "USER_LICENSE"});
}

} // namespace korvine
