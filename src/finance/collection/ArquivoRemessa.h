#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <functional>

#include "platform/Decimal.h"

namespace kv::finance_collection {

class TgbCobranca;

// The remittance file of a boleto run: its proposed name and save dialog by
// bank and mode, the bank's file number, writing and checking the file, and
// the records the program rewrites in the external engine's file for banks
// 409 and 341. Records are lines of 400 characters ended by CR LF.
namespace ArquivoRemessa {

// Mode 1 is "Gerar Arquivo de Remessa", mode 2 the test remittance.
QString NomeArquivo(const QString& codigoBanco, int modo, const QDate& hoje);

struct DialogoRemessa {
    QString titulo = QStringLiteral("Salvar Arquivo de Remessa");
    QString filtro;
    QString extensao;
    int indiceFiltro = 1;
    bool limparArquivo = false;  // mode 2 empties the file edit first
};
DialogoRemessa ConfigurarDialogo(const QString& codigoBanco, int modo);

// Stores numero + 1 as the next file number of the account's bank. On
// failure shows "Não foi possível atualizar o número de arquivo." and
// returns false.
bool AtualizarNumeroArquivo(int contaRegistro, int numero);

// The file's lines without their CR LF (Latin-1). Throws when it cannot be read.
QStringList Ler(const QString& caminho);
// Writes a new file beside the path and puts it in place only when whole:
// an old file is never left half written. Throws when it cannot be written.
void Gravar(const QString& caminho, const QStringList& linhas);

// The collection pack's remittance: the bank module's records for the
// collection's titles, written to its NomeArquivo. Throws when the list is
// empty or the bank has no remittance file; nothing is written then.
void GerarRemessaPacote(const TgbCobranca& cobranca, const QString& codigoBanco);
// The same, with the bank's file number moved from `numero` to numero + 1 in
// the transaction that writes the file: the bank's row stays locked until
// the file is whole, so two stations never write files of one number; a
// number another station moved meanwhile, or a file that cannot be written,
// leaves the number and the folder as they were (throws with the reason).
//
// Inside a unit of work opened by the caller the file is left under its
// provisional name (NomeProvisorio) and the caller, after its own commit,
// puts it in place with PublicarArquivo, or removes it with
// DescartarArquivo when the commit fails: a bank must never receive a file
// whose numbers the database did not keep, whatever stops the program.
void GerarRemessaNumerada(const TgbCobranca& cobranca, const QString& codigoBanco, int contaRegistro, int numero);

// The name a remittance is written under until its numbers are committed.
QString NomeProvisorio(const QString& caminho);
// Renames the provisional file to `caminho` (replacing an older file there).
// Throws when it cannot.
void PublicarArquivo(const QString& caminho);
// Removes the provisional file, if any.
void DescartarArquivo(const QString& caminho);
// Called between the file written and the commit (tests stop the run there).
extern std::function<void()> antesDoCommitDaRemessa;

// The first line of the engine's file that holds "Carteira não suporta
// remessa": its text as the error and the line's last six characters.
struct RecusaArquivo {
    QString erro;
    QString registro;
};
std::optional<RecusaArquivo> VerificarArquivo(const QString& caminho);

// What the rewrite takes from the issue form and the run.
struct AjusteRemessa {
    QString codigoBanco;
    QStringList mensagem;  // the message memo's lines
    bool geraRegistro = true;
    QString flash;         // three characters
    QString nomeCedente;
    bool descontoPercentual = true;  // "Percentual", else "Valor"
    Decimal desconto1, desconto2;
    QDate limiteDesconto1, limiteDesconto2;
};

// A Flash code that is not three characters long would move every field of
// record 7 after it.
class FlashInvalido : public std::runtime_error {
public:
    FlashInvalido() : std::runtime_error("O código Flash deve ter 3 caracteres.") {}
};

// Message lines longer than 100 characters as their pieces of 100.
QStringList QuebrarLinhasMensagem(const QStringList& linhas);

// The rewritten records of the engine's file; banks other than 409 and 341,
// or an empty message, give the lines back unchanged. Throws FlashInvalido
// for bank 341 with message records and a Flash code not of 3 characters.
QStringList AjustarLinhas(const QStringList& linhas, const AjusteRemessa& ajuste);
// The same over a file: read, rewritten into a new file, then replaced.
void AjustarArquivo(const QString& caminho, const AjusteRemessa& ajuste);

}  // namespace ArquivoRemessa

}  // namespace kv::finance_collection
