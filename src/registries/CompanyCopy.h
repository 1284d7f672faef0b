#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace kv::db {
class Transaction;
}

namespace kv::registries {

// What the copy tools between companies share: the company codes typed in
// their two edits, the checks made before anything is read, and the run of
// the copy in one transaction on the main connection. Their boxes are
// captioned "KvMarlo".
namespace copia {

// The edit a refused copy focuses.
enum class Campo { Nenhum, Origem, Destino };

struct Resultado {
    bool copiado = false;
    Campo foco = Campo::Nenhum;
};

// Whether the user may work in the (four-digit) company typed in the edit;
// a refusal has already been shown. Empty: every company is allowed.
using ValidadorEmpresa = std::function<bool(const QString& codigo, Campo campo)>;

// The code typed in a company edit as four digits ("12" is "0012"); nullopt
// when blank, not a number, or longer than four digits.
std::optional<QString> codigoEmpresa(const QString& digitado);

// The company's EM_RAZAO, nullopt when there is no such company. Throws
// db::DatabaseError.
std::optional<QString> razaoEmpresa(const QString& codigo);

struct Empresas {
    QString origem;
    QString destino;
};

// The checks before a copy, in order: origin blank ("Favor preencher a
// empresa origem."), destination blank, the two equal (`mensagemIgual`), an
// unknown company ("Empresa não cadastrada."), then the user's right to each
// company. The first refusal is shown (warning) and its edit put in `foco`.
std::optional<Empresas> conferirEmpresas(const QString& origem, const QString& destino,
                                         const QString& mensagemIgual, const ValidadorEmpresa& validar,
                                         Campo* foco);

// Runs `corpo` inside a transaction on the main connection. When `corpo`
// returns true the transaction is committed; otherwise it is rolled back
// (`corpo` rolls it back itself before telling the user why it stopped). An
// error rolls back and is shown as "Ocorreu o seguinte erro: \r" and its
// message. True only when the work was committed.
bool executarNaTransacao(const std::function<bool(db::Transaction&)>& corpo);

// How a copy replaces the destination's rows.
struct Destino {
    QString tabela;         // the copied table, by company (CECODEMP)
    QString uso;            // a query giving a row when titles use the destination's rows
    QStringList exclusoes;  // the statements deleting the destination's rows, in order
    QString vazia;          // the refusal of an origin without rows
    QString pergunta;       // the question before replacing
    QString recusa;         // the refusal when titles use them
};

// Inside the copy's transaction, with :Origem and :Destino bound from
// `valores`: refuses an origin without rows, asks before replacing the
// destination's rows, refuses when titles use them, and deletes them on Yes.
// False when the copy is not to go on: the transaction is then already rolled
// back and the user told why.
bool prepararDestino(db::Transaction& transacao, const Destino& destino, const QVariantMap& valores,
                     Campo* foco);

// The caption of the copy tools' boxes.
QString legenda();

}  // namespace copia

}  // namespace kv::registries
