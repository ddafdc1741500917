// The medium that the installer runs from: the product on it, and the phrases of the pages.
#pragma once

#include <QHash>
#include <QStringList>

namespace korvine::kitbara {

namespace Prodotto {
inline constexpr const char* Software = "Korvine PC";
inline constexpr const char* DirInst = "KORVINEPC"; ///< Its folder on the medium.
inline constexpr const char* Cartella = "Vexil/Korvine";
inline constexpr const char* FileExe = "Korvine";
inline constexpr const char* FileIni = "Korvine.ini";
/// In a data folder, the sign that it holds an installation's jobs.
inline constexpr const char* ArchivioLavori = "KRVWORK.DBW";
inline constexpr const char* Lettera = "K";
inline constexpr double Versione = 4;
/// The letters of the editions, of which the first is the one that is installed.
inline constexpr const char* Abilitazioni = "ABCDEFG";
} // namespace Prodotto

/// The numbers are those of [INTERNAZIONALE] Lingua in the program's CAD.INI.
enum class Lingua { Italiano = 0, Inglese = 1 };

class Supporto {
public:
    /// Reads `Inst.lan` from the installer's folder.
    explicit Supporto(const QString& cartellaOrigine);

    /// Whether there are phrases, and a product to install.
    bool Completo() const;

    /// The medium's folder, with a final slash.
    const QString& Origine() const { return m_origine; }
    /// A path inside the product's folder on the medium.
    QString FileProdotto(const QString& nome) const;

    Lingua LinguaScelta() const { return m_lingua; }
    void AssegnaLingua(Lingua lingua);

    /// The phrase in the chosen language, or else in Italian; empty for an unknown code.
    QString Traduci(const QString& codice) const;
    QString NomeEdizione(int edizione = 0) const;

    bool CreaCollegamenti = true;

private:
    struct Voce {
        QString Origine;
        QString Inglese;
    };

    void CaricaFrasi(const QStringList& righe);

    QString m_origine;
    Lingua m_lingua = Lingua::Italiano;
    QHash<QString, Voce> m_frasi; ///< By code, in upper case.
};

} // namespace korvine::kitbara
