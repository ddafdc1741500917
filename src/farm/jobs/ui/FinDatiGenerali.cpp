#include "farm/jobs/ui/FinDatiGenerali.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/DatiGenerali.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tecnici.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

/// An edit takes as much as the archive field under that key of struct.inf.
OpzioniTesto LungoCome(int chiave, int predefinita)
{
    const std::optional<Campo> campo = CampoStruttura(Struttura::Generale, chiave);
    return {.Lunghezza = campo ? campo->Larghezza : predefinita};
}

class TFinDatiGenerali : public Dialogo {
public:
    explicit TFinDatiGenerali(SchedaLavoro& scheda)
        : Dialogo("FinDatiGenerali", Format(TraduciPerModulo("Lavoro corrente: %s"), Lavoro.LavoroCorrente)),
          m_scheda(scheda)
    {
        Componi({Schede("Pagine", {PaginaAnagrafica(), PaginaGenerale(), PaginaInfo()})},
                {PulsanteOk("ChiudiButton"), PulsanteAnnulla()},
                {Pulsante(
                    "ButtonStampa", "Stampa", [this] { StampaDatiGenerali(m_scheda); }, "Stampa")});
        AllaConferma([this] { return RiuscitoOAvvisa(SalvaDatiGenerali(m_scheda)); });
        Attiva("NominativoTecnico");
    }

private:
    Elemento PaginaAnagrafica()
    {
        DatiTecnico& tecnico = m_scheda.Tecnico;
        QComboBox* nomi = nullptr;
        const Elemento nominativo =
            TendinaLibera("NominativoTecnico", "Tecnico:", tecnico.Nominativo, NomiTecnici())
                .Larghezza(44)
                .AlCambio([&tecnico] { tecnico = CompletaTecnico(tecnico.Nominativo).value_or(tecnico); })
                .SoloPagina(m_pagina)
                .In(nomi);
        nomi->lineEdit()->setMaxLength(LungoCome(2, 50).Lunghezza);
        const auto salva = [&tecnico] { RiuscitoOAvvisa(SalvaTecnico(tecnico)); };
        return Scheda(
            "PaginaAnagrafica", "Anagrafica",
            {InLinea(
                 {nominativo, PulsanteIcona("btSalva", "Salva dati sul file delle personalizzazioni", salva, "Salva")}),
             CampoTesto("IndirizzoTecnico", "Indirizzo: ", tecnico.Indirizzo, LungoCome(3, 50)).SoloPagina(m_pagina),
             CampoTesto("CapTecnico", "C.A.P.:", tecnico.Cap, LungoCome(4, 5)).Larghezza(8).SoloPagina(m_pagina),
             CampoTesto("ComuneTecnico", "Comune:", tecnico.Comune, LungoCome(5, 25)).SoloPagina(m_pagina),
             CampoTesto("ProvinciaTecnico", "Provincia:", tecnico.Provincia, LungoCome(6, 25)).SoloPagina(m_pagina),
             CampoTesto("StatoTecnico", "Stato:", tecnico.Stato, LungoCome(7, 25)).SoloPagina(m_pagina),
             CampoTesto("TelTecnico", "Telefono:", tecnico.Telefono, LungoCome(8, 20)).SoloPagina(m_pagina),
             CampoTesto("FaxTecnico", "Fax:", tecnico.Fax, LungoCome(9, 20)).SoloPagina(m_pagina),
             CampoTesto("EMailTecnico", "E-Mail:", tecnico.Email, LungoCome(10, 50)).SoloPagina(m_pagina),
             CampoTesto("EditAzienda", "Azienda:", m_scheda.Azienda, LungoCome(20, 50)).SoloPagina(m_pagina)});
    }

    Elemento PaginaGenerale()
    {
        return Scheda(
            "PaginaGenerale", "Generale",
            {CampoTesto("EditAttrezzo", "Attrezzo:", m_scheda.Attrezzo, LungoCome(21, 50)).SoloPagina(m_pagina),
             CampoTesto("EditLavorazione", "Lavorazione:", m_scheda.Lavorazione, LungoCome(22, 30))
                 .SoloPagina(m_pagina),
             CampoTesto("EditColtura", "Coltura:", m_scheda.Coltura, LungoCome(23, 30)).SoloPagina(m_pagina),
             CampoTesto("EditData", "Data archivio:", m_scheda.Data, LungoCome(24, 10))
                 .Larghezza(12)
                 .Unita("Formato data: (gg-mm-aaaa)")
                 .SoloPagina(m_pagina),
             CampoTesto("EdDescrizione", "Descrizione:", m_scheda.Descrizione, LungoCome(11, 0)).SoloPagina(m_pagina),
             CampoTesto("EditCommessa", "Commessa:", m_scheda.Campo, LungoCome(25, 30)).SoloPagina(m_pagina)});
    }

    Elemento PaginaInfo()
    {
        const InfoSulLavoro info = DescriviLavoro(m_scheda, TraduciPerModulo);
        return Scheda("PaginaInfo", "Info sul lavoro",
                      {Valore("LbSupPiana", "Superficie piana: mq.", info.SuperficiePiana),
                       Valore("LbPerimetro", "Perimetro: m.", info.Perimetro),
                       Valore("LBModal", "Modalita' di lavorazione:", info.Modalita),
                       Valore("LbSupTrattata", "Superficie trattata: mq.", info.SuperficieTrattata),
                       Valore("LbPassate", "Passate eseguite:", info.Passate),
                       Valore("LBMaxDimAtt", "Larghezza attrezzo: m.", info.LarghezzaAttrezzo),
                       Valore("LbDataLav", "Data lavorazione:", info.Data),
                       Valore("LBOraIniz", "Ora GPS inizio lavoro:", info.OraInizio),
                       Valore("Lbdurata", "Durata lavoro:", info.Durata),
                       Valore("LBOraFine", "Ora GPS fine lavori:", info.OraFine)});
    }

    Elemento Valore(const QString& nome, const Didascalia& etichetta, const QString& testo)
    {
        return Calcolato(nome, etichetta, [testo] { return testo; });
    }

    SchedaLavoro& m_scheda;
    /// Of the archive, which stores every field.
    const PaginaCodici m_pagina = PaginaDellaTabella(FileArchivioLavori());
};

} // namespace

void MostraDatiGenerali()
{
    std::optional<SchedaLavoro> scheda = LeggiSchedaLavoro();
    if (!scheda)
        MostraErrore(ControllaLavoroInArchivio(Lavoro.LavoroCorrente).Motivo());
    else if (!EsisteFile(FileLavoro(FileDi::Punti)))
        MostraErrore(TraduciFormato("Lavoro %s non trovato nella directory %s", Lavoro.LavoroCorrente,
                                    Programma.CartellaLavori));
    else
        TFinDatiGenerali(*scheda).Esegui();
}

} // namespace korvine
