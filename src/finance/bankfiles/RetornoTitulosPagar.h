#pragma once

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/LeituraRetorno.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::bankfiles {

// The payable titles of the company with those keys, as the return form
// reads them (supplier, type's payment kind, account).
TitulosRetorno CarregarTitulosRetorno(const QList<int>& chaves, const QString& empresa);

// What one "Processar" did.
struct ResultadoRetorno {
    QList<int> baixados;
    QList<int> jaBaixados;  // found settled when their row was locked
    QStringList falhas;     // one text per title the procedure refused
    // Titles the bank paid less than their value: settled for the amount
    // paid, the rest left open in a new title.
    QList<int> parciais;
    // Titles the bank paid nothing for (or less, with no rule to leave the
    // rest open): not settled.
    QList<int> recusados;
    // One line per partial settlement and refusal, in file order: boxes for
    // the grid's files, rows of the occurrence list for the others.
    QStringList avisos;
    // The generic path's occurrence list of this run, in file order.
    QList<OcorrenciaRetorno> ocorrencias;
    bool generico = false;
};

// The return file of a payment file, opened and then processed: the titles
// bank 341 or 237 reports as paid are settled from the grid rows, and those
// another bank's CNAB 240 return reports as paid ("00", "03") are settled
// from its lines, with every occurrence listed. Each title is settled for
// what the bank paid (BaixarPagamentoDoBanco), never for its face value.
class RetornoTitulosPagar {
public:
    // Loads the file (Windows-1252 lines) and reads it by its kind. Throws
    // RemessaErro: "O arquivo informado não existe.", "O arquivo informado
    // não contém informações de retorno." (warnings), or a field of a line
    // that cannot be read (nothing is kept then).
    void abrir(const QString& caminho, const QString& empresa);

    QString arquivo() const { return caminho_; }
    const QStringList& linhas() const { return linhas_; }
    TipoRetorno tipo() const { return tipo_; }
    int tipoProcessamento() const { return tipoProcessamento_; }
    bool listaNaGrade() const { return aberto_ && tipo_ != TipoRetorno::Cnab240; }
    const QList<LinhaRetornoGrade>& grade() const { return grade_; }
    const TitulosRetorno& titulos() const { return titulos_; }
    // The key of the account of the first title the file names (the grid's
    // files); 0 when there is none.
    int contaDoPrimeiroTitulo() const { return contaPrimeiro_; }

    // Bank 237: the five occurrence codes of the first detail line of that
    // title; empty for other files or a title not in the file.
    QStringList ocorrenciasBradesco(int tiRegistro) const;

    // "Processar": the file read again from disk; every settlement of the
    // run in one transaction. A title the procedure refuses is reported in
    // `falhas` and the others are kept; a line that cannot be read throws
    // RemessaErro before anything is settled. Another bank's file that is
    // no return throws "O arquivo selecionado não é um arquivo retorno.".
    struct Baixa {
        int conta = 0;  // CT_REGISTRO, 0 none
        QString empresa;
        int usuario = 0;
        QString historico;  // "Baixado pela " + the form's caption
    };
    ResultadoRetorno processar(const Baixa& baixa);

private:
    ResultadoRetorno baixarDaGrade(const Baixa& baixa) const;
    ResultadoRetorno processarCnab240(const Baixa& baixa, const QStringList& linhas) const;

    QString caminho_;
    QStringList linhas_;
    bool aberto_ = false;
    TipoRetorno tipo_ = TipoRetorno::Cnab240;
    int tipoProcessamento_ = 0;
    TitulosRetorno titulos_;
    QList<LinhaRetornoGrade> grade_;
    int contaPrimeiro_ = 0;
};

// The lines of a return file as text (Windows-1252), without line ends;
// nothing when it cannot be read.
std::optional<QStringList> LerLinhasArquivo(const QString& caminho);

}  // namespace kv::finance::bankfiles
