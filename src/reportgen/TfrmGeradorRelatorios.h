#pragma once

#include "reportgen/ReportDefinition.h"
#include "ui/TImprime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace kv::db {
class ReadOnlyQuery;
}

namespace kv::reportgen {

// The stored text reports' engine and the cheque print.
//
// A report: set Registro, Visualizar, Cabecalho, Condicao with Parametros
// and Ordem; CarregarRelatorio; IniciarRelatorio; Executar. The statement is
// built from the definition's checked names only and runs read-only.
//
// A single cheque: fill Imprime1.Cheque (Cheque set, PegadoBanco not), its
// SaidaImpressao, and call Executar with the place. Cheques from a result
// set: the report's calls with Cheque and PegadoBanco set and LinhasDetalhe
// the lines of one cheque.
class TfrmGeradorRelatorios {
public:
    // One placed item of a layout.
    struct Campo {
        int linha = 0;    // CF_LINHA, from 1
        int coluna = 0;   // CF_COLUNA, from 1
        int tamanho = 0;  // CF_TAMANHO; 0 or less: as long as the text
        QString titulo;   // VALOR, EXTENSO1, EXTENSO2, FAVORECIDO, DATA, "Fim do Formulário"
    };

    TfrmGeradorRelatorios();
    ~TfrmGeradorRelatorios();
    TfrmGeradorRelatorios(const TfrmGeradorRelatorios&) = delete;
    TfrmGeradorRelatorios& operator=(const TfrmGeradorRelatorios&) = delete;

    ui::TImprime Imprime1;

    int Registro = 0;         // R_REGISTRO of the definition to run
    QString Condicao;         // "Where " and a condition over :NAME parameters, built by the program
    QVariantMap Parametros;   // the values of Condicao's parameters
    QString Ordem;            // ARQUIVO.CAMPO list, the order when the definition has no breaks
    bool Visualizar = false;  // the screen preview instead of the printer
    bool Cabecalho = false;   // print the page header
    int LinhasDetalhe = 0;    // lines a page; set from the definition when it loads
    // The company printed in the page header.
    QString Empresa, Cnpj, CodEmpresa;
    // The module running the engine ("KVFOLHA" reads active employees only).
    QString Programa;
    // A loose cheque (fed by hand): the form ends at its last item, not at
    // the layout's "Fim do Formulário".
    bool ChequeAvulso = false;

    // Reads definition Registro and opens its result. Throws
    // CampoDoRelatorioInvalido for a name the report may not read and
    // db::DatabaseError for what the database refuses; nothing is printed.
    void CarregarRelatorio();
    // Sets Imprime1 from the definition and starts the job. Throws
    // ui::ImpressaoError when the printer cannot start.
    void IniciarRelatorio();

    // The loaded definition and its statement.
    const DefinicaoDoRelatorio& definicao() const { return definicao_; }
    const QString& sql() const { return sql_; }

    // The items of layout C_REGISTRO, by line and column.
    static QList<Campo> camposDoLayout(int layout);

    // The cheque's text lines, one item a line after CF_COLUNA blanks: the
    // value in parentheses centred in normal pitch, the amount in words over
    // two lines closed with asterisks, the payee, the place and date; blank
    // lines between items and, on a continuous form, down to the
    // "Fim do Formulário" line; the six back lines after 15 blanks.
    static QStringList linhasDoCheque(const QList<Campo>& campos, const ui::TCheque& cheque,
                                      const QString& cidade, bool avulso, bool verso);

    // The lines of one cheque of a result set, by the cheque's positions
    // (PosValor ...): the value between a line of character 18 and one of
    // character 15, the words over two lines, the payee, the date, then blank
    // lines down to `linhasDetalhe` - 1.
    static QStringList linhasDoChequeDoResultado(const ui::TCheque& cheque, const QString& cidade,
                                                 int linhasDetalhe);

    // Prints: the loaded report (Cheque off), one cheque of Imprime1.Cheque
    // (Cheque on, PegadoBanco off) or one cheque per result row (both on).
    // `Cidade` is the place written before a cheque's date, `ImprimirVerso`
    // "S" adds a single cheque's back. Always ends the job. False when
    // nothing was printed: a layout without items, an output that cannot be
    // opened, a report not loaded.
    bool Executar(const QString& Cidade, const QString& ImprimirVerso);
    // The cheque forms' call: `Opcao` is not used.
    bool Executar(const QString& Cidade, const QString& Opcao, const QString& ImprimirVerso);
    // Why the last cheque printed nothing when its output could not begin
    // (the printer's own sentence); empty otherwise.
    const QString& motivoDaFalha() const { return motivoDaFalha_; }
    // What the cheque windows say of a cheque that did not print: nothing
    // recorded, and why when the printer told.
    QString chequeNaoImpresso() const;

private:
    bool executarRelatorio();
    bool executarCheque(const QString& cidade, bool verso);
    bool executarChequesDoResultado(const QString& cidade);
    void tipoDaImpressora();

    DefinicaoDoRelatorio definicao_;
    QString sql_;
    std::unique_ptr<db::ReadOnlyQuery> resultado_;
    bool iniciado_ = false;
    QString motivoDaFalha_;
};

}  // namespace kv::reportgen
