#include "cad/printing/EsportaReport.h"

#include "cad/core/Messaggi.h"
#include "cad/printing/LineeReport.h"
#include "platform/CampiDelimitati.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/Documenti.h"
#include "platform/File.h"

namespace korvine {

namespace {

constexpr int TitoloPiuLargo = 1000;

struct ColonnaEsportata {
    int Indice;
    bool Numerica;
    int Larghezza;
};

QString ConSeparatore(const QString& cella, const QString& separatore)
{
    return CampoTraVirgolette(cella, separatore) + separatore;
}

/// Without a separator the columns are told apart by their widths: a cell fills its column, a number to the right,
/// and a blank follows it, so that no two values run into one, even one wider than its column. A line break or a tab
/// is a blank there, as the print records it, since the row is one line; a quote is a plain letter.
QString InColonna(QString cella, bool numerica, int larghezza)
{
    for (QChar& lettera : cella)
        if (lettera == u'\r' || lettera == u'\n' || lettera == u'\t')
            lettera = u' ';
    return (numerica ? cella.rightJustified(larghezza) : cella.leftJustified(larghezza)) + u' ';
}

QString RigaEsportata(const QString& linea, const std::vector<ColonnaEsportata>& colonne,
                      const OpzioniEsportazioneLista& opzioni)
{
    const QStringList campi = CampiReport(linea);
    QString riga;
    for (const ColonnaEsportata& colonna : colonne) {
        QString cella = campi.value(colonna.Indice);
        if (colonna.Numerica)
            cella.replace('.', opzioni.Decimale);
        while (!colonna.Numerica && opzioni.TagliaSpaziFinali && cella.endsWith(' '))
            cella.chop(1);
        riga += opzioni.Separatore.isEmpty() ? InColonna(cella, colonna.Numerica, colonna.Larghezza)
                                             : ConSeparatore(cella, opzioni.Separatore);
    }
    return riga;
}

QStringList TabellaEsportata(const QStringList& linee, const OpzioniEsportazioneLista& opzioni)
{
    std::vector<ColonnaEsportata> colonne;
    QString titoli;
    for (const QString& linea : DefinizioniColonne(linee)) {
        const DefinizioneColonna definizione(linea);
        const int larghezza = std::clamp(ConvertiIntero(definizione.Larghezza()), 0, TitoloPiuLargo);
        colonne.push_back({definizione.Indice(), definizione.Allineamento().contains('R'), larghezza});
        const QString titolo = definizione.Titolo().replace(';', ' ');
        titoli += opzioni.Separatore.isEmpty() ? InColonna(titolo, false, larghezza)
                                               : ConSeparatore(titolo.leftJustified(larghezza), opzioni.Separatore);
    }
    QStringList righe;
    if (opzioni.Titoli)
        righe << titoli;
    for (const QString& linea : linee.mid(std::ssize(colonne) + 1)) {
        if (RigaDiValori(linea))
            righe << RigaEsportata(linea, colonne, opzioni);
        else if (opzioni.Testi)
            righe << TestoDellaLinea(linea);
    }
    return righe;
}

} // namespace

Esito EsportaListaTesto(const QStringList& linee, const QString& percorso, const OpzioniEsportazioneLista& opzioni)
try {
    // A separator that breaks the line, typed as its code or kept in the settings, would part every row in two.
    if (HaInterruzioneDiRiga(opzioni.Separatore))
        return Errore("Il separatore non può andare a capo: ogni riga del file ne verrebbe spezzata");
    return ScriviRigheFedeli(percorso, ColonneDichiarate(linee) > 0 ? TabellaEsportata(linee, opzioni) : linee);
} catch (const Errore& errore) {
    return errore;
}

Risultato<QString> DecodificaCodiciCarattere(const QString& testo)
{
    QString decodificato = testo;
    for (qsizetype i = 0; (i = decodificato.indexOf('#', i)) >= 0; ++i) {
        const QString cifre = decodificato.mid(i + 1, 3);
        const auto codice = LeggiIntero(cifre);
        if (!codice)
            return Errore(TraduciFormato("'%s' non è un numero intero valido", cifre));
        // A slip such as "#300" would otherwise wrap round to another letter, here a comma.
        if (*codice < 1 || *codice > 255)
            return Errore(
                TraduciFormato("Il codice #%s non è quello di un carattere: i codici vanno da 1 a 255", cifre));
        decodificato.replace(i, cifre.size() + 1, CarattereAnsi(static_cast<std::uint8_t>(*codice)));
    }
    return decodificato;
}

void ApriInFoglioDiCalcolo(const QString& percorso)
{
    // No registry says here where the spreadsheet program is: the warning comes only when it could not be started.
    if (const EsitoApertura esito = ApriFoglioDiCalcolo(percorso); esito != EsitoApertura::Aperto)
        MostraMessaggio(TraduciStringa("ATTENZIONE! Chiave di registro non trovata!") + '\n' + MotivoApertura(esito));
}

} // namespace korvine
