#include "farm/points/Esportazione.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tracciato.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

namespace korvine {

namespace {

bool Scelto(const PuntoLavoro& punto, const OpzioniEsportazione& opzioni)
{
    const bool pivot = punto.Descrizione.startsWith(u"PIVOT", Qt::CaseInsensitive);
    const bool sesto = punto.Gruppo == GruppoPunto::SestoManuale || punto.Gruppo == GruppoPunto::SestoAutomatico;
    return (opzioni.Pivot && pivot) || (opzioni.Sesto && sesto) || (opzioni.Generici && !pivot && !sesto);
}

QString Riga(const PuntoLavoro& punto, const std::vector<int>& quote, FormatoEsportazione formato)
{
    QStringList campi{TestoDecimali(punto.Posizione.X, 3), TestoDecimali(punto.Posizione.Y, 3)};
    for (const int numero : quote)
        campi.append(TestoReale(QuotaNota(punto.Quota(numero)) ? punto.Quota(numero) : 0));
    if (formato != FormatoEsportazione::SenzaNome)
        campi.prepend(punto.Nome);
    if (formato != FormatoEsportazione::Palmare)
        return campi.join(u',');

    campi.append("0");
    for (const int numero : quote)
        campi.append(punto.NotaDi(numero));
    return "2|" + campi.join(u'|') + u'|';
}

} // namespace

Risultato<QStringList> RigheEsportazione(const Tabella& punti, const OpzioniEsportazione& opzioni)
{
    std::vector<int> quote;
    for (const QString& campo : ElencaCampiQuota(punti))
        quote.push_back(NumeroCampoQuota(campo));

    QStringList righe;
    const Esito esito = Tenta([&] {
        Attesa attesa(TraduciStringa("Generazione file ascii..."), punti.NumeroRecord());
        const Tracciato<PuntoLavoro> tracciato(punti);
        for (int record = 0; record < punti.NumeroRecord(); ++record) {
            if (const PuntoLavoro punto = tracciato.Leggi(punti, record); Scelto(punto, opzioni))
                righe.append(Riga(punto, quote, opzioni.Formato));
            attesa.Avanza();
        }
    });
    if (!esito)
        return Errore(esito.Motivo());
    if (opzioni.Formato == FormatoEsportazione::Palmare) {
        righe.prepend("[#<POINT]");
        righe.append("[#POINT>]");
    }
    return righe;
}

Esito EsportaPunti(const Tabella& punti, const QString& file, const OpzioniEsportazione& opzioni)
{
    if (!EsisteCartella(CartellaDelFile(file)))
        return Errore("ATTENZIONE: La directory specificata non esiste");
    const Risultato<QStringList> righe = RigheEsportazione(punti, opzioni);
    if (!righe)
        return Errore(TraduciStringa("Errore durante la generazione del file (2)") + "\n" + righe.Motivo());
    if (const Esito esito = ScriviRighe(file, *righe); !esito)
        return Errore(TraduciStringa("Errore durante la generazione del file (3)") + "\n" + esito.Motivo());
    return {};
}

} // namespace korvine
