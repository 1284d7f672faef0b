#pragma once

#include "ui/ReportDocument.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace kv::invoicing {

// The paper correction letter as typed: nothing of it is stored.
struct CorrectionLetter {
    QString dataEmissao;  // "dd/mm/yyyy"
    QString nome;         // the addressee
    bool cliente = true;  // false: a supplier
    QString nfNumero;
    QString nfSerie;
    QString nfData;  // "dd/mm/yyyy"
    std::array<bool, 36> marcas{};
    std::array<QString, 5> textosLivres;  // particulars 32 to 36
    std::array<QString, 12> codigos;
    std::array<QString, 12> descricoes;
};

// The rules and the print of the correction letter.
class CorrectionLetters {
public:
    static constexpr int kMaxMarcas = 12;

    // The 36 particulars as the entry form and as the letter caption them.
    static const QStringList& particularesTela();
    static const QStringList& particularesImpressos();

    // Marks or unmarks particular `indice` (0-based); a thirteenth mark is
    // refused with its message and leaves the marks as they were.
    static std::optional<QString> marcar(CorrectionLetter& carta, int indice, bool marcado);
    // The two-digit codes of the marked particulars, in list order, as the
    // correction page shows them (12 entries, the rest empty).
    static std::array<QString, 12> codigosMarcados(const CorrectionLetter& carta);
    // A typed date ("  /  /    " counts as nothing typed).
    static std::optional<QString> validarData(const QString& texto);

    static QString mesPorExtensoMaiusculo(const QString& mes);
    // "<city>, dd de <MONTH> de yyyy".
    static QString linhaData(const QString& cidade, const QString& data);
    // 11, 14 or 15 characters grouped; any other length empty.
    static QString formatarDocumento(const QString& documento);
    // The supplier invoice line and the client invoice line (one of them empty).
    static std::pair<QString, QString> linhasNota(const CorrectionLetter& carta);
    // The printed caption of particular `indice`, with its free text when marked.
    static QString legendaImpressa(const CorrectionLetter& carta, int indice);

    // The legal name of the client (or supplier) of key `codigo`; empty when
    // there is none.
    static QString nomeDestinatario(bool cliente, int codigo);

    // The letter, laid out on one A4 page, with the current company's stamp.
    static ui::ReportDocument imprimir(const CorrectionLetter& carta, const QString& cidade);
};

}  // namespace kv::invoicing
