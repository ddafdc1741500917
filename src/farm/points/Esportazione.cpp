#include "farm/points/Esportazione.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tracciato.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <span>

namespace korvine {

namespace {

bool Scelto(const PuntoLavoro& punto, const OpzioniEsportazione& opzioni)
{
    const bool pivot = punto.Descrizione.startsWith(u"PIVOT", Qt::CaseInsensitive);
    const bool sesto = punto.Gruppo == GruppoPunto::SestoManuale || punto.Gruppo == GruppoPunto::SestoAutomatico;
    return (opzioni.Pivot && pivot) || (opzioni.Sesto && sesto) || (opzioni.Generici && !pivot && !sesto);
}

/// Each line break, whether CR LF, CR or LF, becomes `segno`.
QString RitorniIn(QString testo, const QString& segno)
{
    return testo.replace(QString("\r\n"), segno).replace(u'\r', segno).replace(u'\n', segno);
}

/// The texts of a line, made fit for its format: a plain file quotes a name, as a comma-separated file may; the
/// handheld file cannot quote, so a name with its separator is refused and a note loses it.
class Campi {
public:
    explicit Campi(FormatoEsportazione formato) : m_formato(formato) {}

    QString Nome(const QString& nome) const
    {
        if (HaInterruzioneDiRiga(nome))
            throw Errore(TraduciFormato("Il nome del punto %s va a capo, e il file lo spezzerebbe: cambiarlo prima di "
                                        "esportare",
                                        RitorniIn(nome, "↵")));
        if (m_formato != FormatoEsportazione::Palmare)
            return CampoTraVirgolette(nome, u",");
        if (nome.contains(SeparatorePalmare))
            throw Errore(TraduciFormato("Il nome del punto %s contiene il separatore \"|\" del file, che lo "
                                        "sposterebbe: cambiarlo prima di esportare",
                                        nome));
        return nome;
    }

    QString Nota(const QString& nota)
    {
        const QString scritta = RitorniIn(nota, " ").replace(SeparatorePalmare, u' ');
        if (scritta != nota && m_cambiate++ == 0) {
            m_prima = RitorniIn(nota, "↵");
            m_dopo = scritta;
        }
        return scritta;
    }

    /// A point whose heights after the first, or their notes, the handheld file has no field for.
    void Lasciate(const PuntoLavoro& punto, std::span<const int> altre)
    {
        const bool lasciata = std::any_of(altre.begin(), altre.end(), [&](int numero) {
            return QuotaNota(punto.Quota(numero)) || !punto.NotaDi(numero).isEmpty();
        });
        if (lasciata && m_lasciate++ == 0)
            m_primoLasciato = punto.Nome;
    }

    /// Empty when no note changed and nothing was left out.
    QString Resoconto() const
    {
        QStringList righe;
        if (m_cambiate > 0)
            righe << TraduciFormato("%d note contenevano il separatore \"|\" o un ritorno a capo, che il file non "
                                    "può tenere: sono diventati spazi (per esempio %s è diventata %s)",
                                    m_cambiate, m_prima, m_dopo);
        if (m_lasciate > 0)
            righe << TraduciFormato("%d punti hanno altre quote o le loro note, che il file VXGPS / Korvine CE non "
                                    "può tenere: ne è stata scritta solo la prima quota con la sua nota (per esempio "
                                    "il punto %s)",
                                    m_lasciate, m_primoLasciato);
        return righe.join(u'\n');
    }

private:
    static constexpr QChar SeparatorePalmare = u'|';
    FormatoEsportazione m_formato;
    int m_cambiate = 0;
    QString m_prima, m_dopo;
    int m_lasciate = 0;
    QString m_primoLasciato;
};

QString Riga(const PuntoLavoro& punto, const std::vector<int>& quote, FormatoEsportazione formato, Campi& testi)
{
    QStringList campi{TestoDecimali(punto.Posizione.X, 3), TestoDecimali(punto.Posizione.Y, 3)};
    // The handheld's line has one height and one note, where its reader and ours look for them: a second height
    // would move the note into the code's field.
    std::span<const int> scritte = quote;
    if (formato == FormatoEsportazione::Palmare && !quote.empty()) {
        scritte = scritte.first(1);
        testi.Lasciate(punto, std::span(quote).subspan(1));
    }
    for (const int numero : scritte)
        // An unknown height is left empty, as every reader of points takes it: a 0 would come back as a height.
        campi.append(QuotaNota(punto.Quota(numero)) ? TestoReale(punto.Quota(numero)) : QString());
    if (formato != FormatoEsportazione::SenzaNome)
        campi.prepend(testi.Nome(punto.Nome));
    if (formato != FormatoEsportazione::Palmare)
        return campi.join(u',');

    campi.append("0");
    for (const int numero : scritte)
        campi.append(testi.Nota(punto.NotaDi(numero)));
    return "2|" + campi.join(u'|') + u'|';
}

} // namespace

Risultato<PuntiEsportati> RigheEsportazione(const Tabella& punti, const OpzioniEsportazione& opzioni)
{
    std::vector<int> quote;
    for (const QString& campo : ElencaCampiQuota(punti))
        quote.push_back(NumeroCampoQuota(campo));

    PuntiEsportati esportati;
    QStringList& righe = esportati.Righe;
    Campi testi(opzioni.Formato);
    const Esito esito = Tenta([&] {
        Attesa attesa(TraduciStringa("Generazione file ascii..."), punti.NumeroRecord());
        const Tracciato<PuntoLavoro> tracciato(punti);
        for (int record = 0; record < punti.NumeroRecord(); ++record) {
            if (const PuntoLavoro punto = tracciato.Leggi(punti, record); Scelto(punto, opzioni))
                righe.append(Riga(punto, quote, opzioni.Formato, testi));
            attesa.Avanza();
        }
    });
    if (!esito)
        return Errore(esito.Motivo());
    if (opzioni.Formato == FormatoEsportazione::Palmare) {
        righe.prepend("[#<POINT]");
        righe.append("[#POINT>]");
    }
    esportati.Cambiati = testi.Resoconto();
    return esportati;
}

Risultato<QString> EsportaPunti(const Tabella& punti, const QString& file, const OpzioniEsportazione& opzioni)
{
    if (!EsisteCartella(CartellaDelFile(file)))
        return Errore("ATTENZIONE: La directory specificata non esiste");
    const Risultato<PuntiEsportati> esportati = RigheEsportazione(punti, opzioni);
    if (!esportati)
        return Errore(TraduciStringa("Errore durante la generazione del file (2)") + "\n" + esportati.Motivo());
    // UTF-8 rather than UTF-16 where a name needs it: the readers of comma-separated files know it.
    if (const Esito esito = ScriviRigheFedeli(file, esportati->Righe, Unicode::Utf8); !esito)
        return Errore(TraduciStringa("Errore durante la generazione del file (3)") + "\n" + esito.Motivo());
    return esportati->Cambiati;
}

} // namespace korvine
