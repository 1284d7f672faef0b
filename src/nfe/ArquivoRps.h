#pragma once

#include "db/Connection.h"

#include <QString>
#include <QStringList>

namespace kv::nfe {

// What one run of the municipal RPS generation is given: the working company,
// its names and withholding mode (from the configuration), the folder and the
// range of invoice numbers of one series.
struct ParametrosRps {
    QString empresa;          // CECODEMP of the working company
    QString razaoSocial;      // legal name from the configuration (file name)
    QString nomeCurto;        // short name from the settings, used when the legal name is blank
    QString modoRetencao;     // CO_RETENCAOIMPFONTE: '1' by service, '2' by client, '3' by company
    QString pasta;            // target folder
    int notaInicial = 0;
    int notaFinal = 0;
    QString serie;
    int tipoRps = 0;          // 1 when the opener is a service invoice
    QString conexao = QString::fromLatin1(db::kMainConnection);
};

// How a run ended. The file stays only when `erro` is false.
struct ResultadoRps {
    enum class Layout { Nenhum, LarguraFixa, Delimitado };
    Layout layout = Layout::Nenhum;  // Nenhum: the municipality has no RPS file ("Município Inválido!")
    QString cidade;                  // EM_CIDADE of the working company
    int codigoMunicipio = 0;
    QString arquivo;                 // full path of the file written (deleted when erro)
    bool erro = false;
    QStringList log;                 // lines for the log window
    QStringList avisos;              // lines for the form's own log tab (skipped items, cut fields)
    int notas = 0;                   // invoices selected
    int itensServico = 0;            // service items taken into the file
};

// Writes the text file of provisional service receipts that the company's
// municipality imports: the fixed-width layout for code 3550308 and the
// delimited one for 3552809. Single-byte Windows-1252 text, lines ending
// CR LF, nothing after the trailer's line end. Invoices go in number order.
// The working company's city and municipality code, which choose the layout.
struct MunicipioRps {
    QString cidade;          // EM_CIDADE; empty when the company row is missing
    int codigoMunicipio = 0; // MU_CODIGOMUNICIPIO; 0 when missing
};

class ArquivoRps {
public:
    static constexpr int kMunicipioLarguraFixa = 3550308;
    static constexpr int kMunicipioDelimitado = 3552809;

    // Reads the company's city and municipality code and writes the file of
    // that municipality's layout; no file for any other code.
    static ResultadoRps gerar(const ParametrosRps& p);

    // The company's city and municipality code (the form's heading names the city).
    static MunicipioRps municipio(const QString& empresa,
                                  const QString& conexao = QString::fromLatin1(db::kMainConnection));

    // The file name's company part without the characters a file name
    // cannot hold.
    static QString nomeParaArquivo(const QString& nome);
};

}  // namespace kv::nfe
