// A dBASE table: fixed-width records, under any extension, in the code page that it names (Windows-1252 when it
// names none), with the texts of its memo fields beside it. The program's own are dBASE III in Windows-1252.
#pragma once

#include "platform/Esito.h"
#include "platform/PagineCodici.h"

#include <QByteArray>

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace korvine {

class FileBloccato;

struct Campo {
    QString Nome;
    /// C text or N number. Tables of other makers also have D, L, F, I, currency Y and date-time T, which can be
    /// edited, and memos (M, G, P, B) and further types, which are shown and left alone.
    char Tipo = 'C';
    int Larghezza = 0;
    int Decimali = 0;

    bool Numerico() const { return Tipo == 'N' || Tipo == 'F' || Tipo == 'I' || Tipo == 'Y'; }
    bool Modificabile() const
    {
        return Tipo == 'N' || Tipo == 'F' || Tipo == 'I' || Tipo == 'C' || Tipo == 'D' || Tipo == 'L' ||
               ((Tipo == 'Y' || Tipo == 'T') && Larghezza == 8);
    }
    /// Whether a blank value is made of zeros: integers, currency, date-time and the short references to a memo.
    bool Binario() const { return Tipo == 'I' || Tipo == 'Y' || Tipo == 'T' || (!Modificabile() && Larghezza < 10); }
    /// Whether the cell points to a text or a picture in the memo file beside the table.
    bool Memo() const;
    /// Whether a table can be created with this field.
    Esito Verifica() const;

    friend bool operator==(const Campo&, const Campo&) = default;
};

/// A field by name in any case.
std::optional<int> TrovaCampo(std::span<const Campo> campi, const QString& nome);

enum class Accesso {
    Esclusivo,  ///< Refused while anyone else, even this program, has the table open in this way.
    SolaLettura ///< The table as it is now; takes no lock and waits for none.
};

/// Records and fields count from 0. Every change is made inside `Modifica`, so the file is whole at all times:
///
///     const Esito esito = tabella.Modifica([&] {
///         const int record = tabella.Aggiungi();
///         tabella.ScriviTesto(record, "TEMA", "Mais");
///     });
///
/// A record or a field that does not exist, and a value that its field cannot hold, throw `Errore`.
class Tabella {
public:
    /// From so many records on, a table is read, and the records that a change adds are made up and written, by a
    /// team of threads in pieces of `RecordPerCompito`; below, a team would cost more than it saves.
    static constexpr int RecordPerSquadra = 32768;
    static constexpr int RecordPerCompito = 4096;

    /// A field by position or by name in any case. Loops over many records look the position up once.
    struct Colonna {
        Colonna(int indice) : Indice(indice) {}
        Colonna(const char* nome) : Nome(nome) {}
        Colonna(QString nome) : Nome(std::move(nome)) {}

        int Indice = -1;
        QString Nome;
    };

    Tabella();
    Tabella(Tabella&&) noexcept;
    Tabella& operator=(Tabella&&) noexcept;
    ~Tabella();

    /// Writes an empty table, replacing the file unless it is in use. With a `modello` that can be read, the table
    /// names its code page by the same language byte.
    static Esito Crea(const QString& percorso, const std::vector<Campo>& campi, const QString& modello = {});
    /// The code page that a table made by `Crea` with that `modello` would have.
    static PaginaCodici PaginaDiUnaNuova(const QString& percorso, const QString& modello = {});

    /// The fields of a table, from its header alone; nothing where `Apri` would fail.
    static std::optional<std::vector<Campo>> LeggiCampi(const QString& percorso);
    /// The code page in which the table holds its texts, from its header and its `.cpg`; nothing where `Apri` would
    /// fail for either.
    static std::optional<PaginaCodici> LeggiPagina(const QString& percorso);

    /// Whether the bytes of a file are a table with every record that its header counts, as `Apri` checks them: a
    /// file cut short, empty or of another kind fails with the reason that it gives, which names `percorso`.
    static Esito VerificaIntera(const QString& percorso, QByteArrayView byte);
    /// Closes what was open. The reason of a failure names the file.
    Esito Apri(const QString& percorso, Accesso accesso = Accesso::Esclusivo);
    /// What a reading of every record asks for: `Prepara(campi, numeroRecord)` gets a table with the fields and no
    /// record, then `Leggi(pezzo, da, a)` gets the records from `da` up to `a` in a table that holds those alone, under
    /// their numbers in the file. A long table's pieces are read and handed on by a team of threads, each piece by
    /// itself; the failure told is the one that a reading in order would tell. A change that reads its table back may
    /// hand on the first record that it added twice, the second time as the file holds it at the end.
    struct Lettura {
        std::function<void(const Tabella& campi, int numeroRecord)> Prepara;
        std::function<void(const Tabella& pezzo, int da, int a)> Leggi;
    };
    /// Reads every record as `Apri` with `Accesso::SolaLettura` would, without the whole file in memory at once.
    static Esito LeggiAPezzi(const QString& percorso, const Lettura& lettura);
    void Chiudi();
    bool Aperta() const { return !m_intestazione.isEmpty(); }
    bool Scrivibile() const { return m_file != nullptr; }
    const QString& Percorso() const { return m_percorso; }
    /// The code page of the texts.
    const PaginaCodici& Pagina() const { return m_pagina; }
    /// The memo file that the table names, or would name, and does not have; else empty.
    const QString& MemoMancante() const { return m_memoMancante; }
    /// The memo file that is there but has lost, cut short, some of the memos that the records name; else empty.
    const QString& MemoIncompleto() const { return m_memoIncompleto; }
    /// Why the memo file that is there cannot be read, a pipe or a link where others can write among them; else empty.
    const QString& MemoIlleggibile() const { return m_memoIlleggibile; }

    const std::vector<Campo>& Campi() const { return m_campi; }
    std::optional<int> TrovaCampo(const QString& nome) const;
    bool HaCampo(const QString& nome) const { return TrovaCampo(nome).has_value(); }
    /// Those marked as deleted included.
    int NumeroRecord() const { return m_lunghezza ? int(m_dati.size() / m_lunghezza) : 0; }

    /// Without trailing blanks. A blank number is an empty text, a date is "31-12-2024", a logical "T" or "F", a date
    /// and time "31-12-2024 13:45:00", a currency "12.3400". A memo field gives the text of its memo.
    QString Testo(int record, const Colonna& campo) const;
    /// 0 for whatever is no number.
    double Reale(int record, const Colonna& campo) const;
    /// Whether the cell holds no value at all, only blanks, or asterisks in a number field: `Reale` reads it as 0.
    bool Vuota(int record, const Colonna& campo) const;
    int Intero(int record, const Colonna& campo) const;
    bool Cancellato(int record) const;
    /// The record as the file holds it; valid until the next change.
    std::string_view Grezzo(int record) const;
    /// The first character of `Testo`, or nothing when that is empty, without making the text.
    std::optional<QChar> Iniziale(int record, const Colonna& campo) const;

    /// The first record from `da` onwards that passes the test.
    std::optional<int> Trova(const std::function<bool(int)>& condizione, int da = 0) const;

    /// Runs `modifiche` and stores all of its changes or, when it throws or the file cannot be written, none.
    /// A call inside another one is part of it, and its failure fails the outer one.
    Esito Modifica(const std::function<void()>& modifiche);
    /// The same, not inside another change; where it stores the change, it then reads the file back as `LeggiAPezzi`
    /// would, much of it while the disk makes the new bytes sure. `riletta` tells how that reading went.
    Esito Modifica(const std::function<void()>& modifiche, const Lettura& rilettura, Esito& riletta);

    /// Appends blank records and gives the first.
    int Aggiungi(int quanti = 1);
    /// The same, then runs `scrivi(record)` for each of them as `ScriviOgniRecord` would; many are blanked and written
    /// together, a piece at a time, by the team.
    int Aggiungi(int quanti, const std::function<void(int record)>& scrivi);
    /// Runs `scrivi(record)` for each record from `da` up to `a`, where each call writes its own record alone. When
    /// they are many and all were added by this change, a team of threads shares them; of several failures the one of
    /// the lowest record is thrown, as calls in order would throw it.
    void ScriviOgniRecord(int da, int a, const std::function<void(int record)>& scrivi);
    /// Puts a blank record at that place; those from there on move down by one.
    void Inserisci(int record);
    /// A text is cut to the width, and in a code page of several bytes for a character must fit it; a character that
    /// the code page lacks is refused, named. For a field of another type it must be empty or spell a value of it.
    void ScriviTesto(int record, const Colonna& campo, const QString& testo);
    void ScriviReale(int record, const Colonna& campo, double valore);
    void ScriviGrezzo(int record, std::string_view byte);
    /// Marks a record as deleted, or recalls it. It stays until `Compatta`.
    void Cancella(int record, bool cancellato = true);
    void Compatta();
    void Svuota();
    /// Copies the fields that have the same name, converting their values. Nothing is cut or rounded on the way: a
    /// text that its field here cannot hold whole is refused, named, and so is a number that it cannot hold to its last
    /// stored digit (a number in a text field keeps the decimals that fit) or a text that is no number in a number
    /// field. A number too wide for the field is refused in any case.
    void CopiaRecord(int record, const Tabella& origine, int recordOrigine);
    /// Makes a text fit a field of this table before it is written there: `adatta(testo, campo)`.
    using AdattaTesto = std::function<QString(const QString& testo, const Campo& campo)>;
    /// Told of a number that the field stores other than as it was, `prima`: rounded to `dopo`, or left blank when it
    /// was a text that is no number. It counts the change, or throws `Errore` to refuse it.
    using AdattaNumero = std::function<void(const QString& prima, const QString& dopo, const Campo& campo)>;
    /// The same, where each text that is not copied byte for byte goes through `adatta` first, which makes it fit or
    /// leaves it to be refused, and each number that would change goes to `numero`.
    void CopiaRecord(int record, const Tabella& origine, int recordOrigine, const AdattaTesto& adatta,
                     const AdattaNumero& numero = {});
    /// Appends every record of `origine` in the same way.
    void AccodaDa(const Tabella& origine, const AdattaTesto& adatta = {}, const AdattaNumero& numero = {});
    /// Gives the table these fields; those that keep their name keep their values, copied as `AccodaDa` copies them.
    void Ristruttura(const std::vector<Campo>& campi, const AdattaTesto& adatta = {}, const AdattaNumero& numero = {});

    /// Advances whenever the content may have changed, opening and closing included.
    quint64 Revisione() const { return m_revisione; }
    /// A caller's own mark, such as "being rebuilt".
    int Tag = 0;

private:
    /// What the running `Modifica` has done, which decides how little has to be written.
    struct Pendenti {
        int RecordSalvati = 0;
        std::optional<int> Ritoccato;
        bool Riscrivi = false;
    };
    struct Abbinamento {
        int Destinazione;
        int Origine;
        bool Grezzo; ///< The bytes of the cell can be copied as they are.
    };

    using Lettore = std::function<qint64(qint64 posizione, std::span<char> byte)>;
    /// The fields, from a header that the file of that size must hold whole; throws as `Apri` would.
    static Tabella CampiLetti(const QString& percorso, QByteArrayView inizio, qint64 dimensione);
    static int PezziDaLeggere(int numero);
    /// Hands on the records from `da` up to `a`, read from `lettore` as a piece.
    static void LeggiRecord(const Tabella& campi, const Lettore& lettore, const Lettura& lettura, int da, int a);
    /// Reads the pieces of the records that the header of `campi` counts, and keeps each one's failure.
    static void LeggiPezzi(const Tabella& campi, const Lettore& lettore, const Lettura& lettura,
                           std::vector<std::exception_ptr>& guasti);
    static void RileggiDaCapo(const QString& percorso, const Lettore& lettore, qint64 dimensione,
                              const Lettura& lettura);
    static void LanciaPrimo(const std::vector<std::exception_ptr>& guasti);
    /// The records that the header counts.
    int Dichiarati() const;
    void Interpreta(QByteArray byte);
    void AdottaIntestazione(QByteArray intestazione);
    void Ripristina();
    Esito Memorizza(const std::function<void()>& modifiche, const Lettura* rilettura, Esito* riletta);
    void Salva(const Lettura* rilettura, Esito* riletta);
    int Indice(const Colonna& campo) const;
    std::string_view Cella(int record, int campo) const;
    Pendenti& InModifica();
    char* DaScrivere(int record);
    std::span<char> CellaDaScrivere(int record, int campo);
    Errore ValoreRifiutato(const QString& valore, int campo) const;
    /// The code page of the file, in which the names of the fields are read too.
    void AdottaPagina();
    void ApriMemo();
    std::vector<Abbinamento> Abbina(const Tabella& origine) const;
    void Copia(int record, const Tabella& origine, int recordOrigine, std::span<const Abbinamento> campi,
               const AdattaTesto& adatta = {}, const AdattaNumero& numero = {});
    /// A number field, or a text field that a number field fills, by the rule of `CopiaRecord`.
    void CopiaNumero(int record, int campo, const Tabella& origine, int recordOrigine, int da,
                     const AdattaNumero& numero);

    QString m_percorso;
    std::unique_ptr<FileBloccato> m_file;
    QByteArray m_intestazione;
    QByteArray m_dati;
    std::vector<Campo> m_campi;
    std::vector<int> m_posizioni;
    int m_lunghezza = 0;
    int m_primo = 0; ///< The number in the file of the first record held: not 0 only in a piece of `LeggiAPezzi`.
    std::optional<Pendenti> m_pendenti;
    quint64 m_revisione = 0;
    PaginaCodici m_pagina;
    std::shared_ptr<const class FileMemo> m_memo;
    QString m_memoMancante;
    QString m_memoIncompleto;
    QString m_memoIlleggibile;
};

} // namespace korvine
