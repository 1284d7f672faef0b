#pragma once

#include "accounting/HistoryTemplates.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

namespace kv::accounting {

// What a run reads of the configuration record (CODIGOS) that the working
// company uses, at its start: the history templates, the expense and revenue
// codes of interest, fines and discounts, and the single-entry flags.
struct ConfiguracaoIntegracao {
    bool existe = false;  // the record was found
    ModelosHistorico modelos;
    int jurosDespesa = 0, multaDespesa = 0, descontoDespesa = 0;
    int jurosReceita = 0, multaReceita = 0, descontoReceita = 0;
    // "S": single entry; a null reads "N".
    QString partidaSimplesReceber = QStringLiteral("N");
    QString partidaSimplesPagar = QStringLiteral("N");
    QString partidaSimplesProvReceber = QStringLiteral("N");
    QString partidaSimplesProvPagar = QStringLiteral("N");
};

// The record of the company's configurator company (EmpresaConfigurador).
ConfiguracaoIntegracao LerConfiguracaoIntegracao(const QString& codigoEmpresa);

// Which account column the look-ups give: the reduced code, or the full code
// of the integration type "O".
enum class ColunaConta { Reduzida, Completa };

// The accounting account of a title's bank account (through the title's
// item lines: a title without items has none), of a payable title's supplier
// and of a receivable title's client. Empty for a key of 0 or less (no
// statement runs) or when nothing is found.
// The statements behind the four below, each naming its title as
// ":Titulo" and giving its TI_REGISTRO (so that many titles can be read at
// once), and the account a title's rows of one of them give.
QString SqlContaBanco(bool pagar);
QString SqlContaParte(bool pagar);
// The condition that the party row `parte` (a supplier when `pagar`, else a
// client) is the one of the title `titulo`: its key, in the register the
// title's company uses (EMPRESAS.EM_FORNECEDORCOD or EM_CLIENTECOD, the
// company itself when blank). A company that shares another's register
// posts its titles with that register's accounts.
QString ParteDoTitulo(bool pagar, const QString& titulo, const QString& parte);
QString ContaDaLinha(const QList<QSqlRecord>& linhas, bool banco, bool pagar, ColunaConta coluna);
QString ContaBancoPagar(int tiRegistro, ColunaConta coluna);
QString ContaBancoReceber(int tiRegistro, ColunaConta coluna);
QString ContaFornecedor(int tiRegistro, ColunaConta coluna);
QString ContaCliente(int tiRegistro, ColunaConta coluna);

}  // namespace kv::accounting
