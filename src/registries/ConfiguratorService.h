#pragma once

#include "registries/LinkLookup.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kv {
struct ConfiguracaoEmpresa;
}

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::registries {

// The database work of the system configurator: the company's CODIGOS row,
// the save's own columns, the code look-ups of its edits and the refresh of
// the settings record after a save. Database errors propagate as
// db::DatabaseError.
class ConfiguratorService {
public:
    // The form name under which the user's rights on the configurator are kept.
    static QString nomeForm() { return QStringLiteral("frmCadCodigos"); }

    // QuCodigo: the row the company uses (by EMPRESAS.CO_REGISTRO), Data1 the
    // company, with cached updates writing every column.
    static db::DataSet* criarQuCodigo(QObject* parent);
    static int contarFatoresIcms();

    // Inside the save's transaction, before the post: a new row takes the
    // next CO_REGISTRO and the current company; NFE_TIPO_EMISSAO becomes 1
    // when it is 0 or null.
    static void prepararGravacao(db::DataSet& quCodigo, db::Transaction& transaction, const QString& empresa);

    // After a successful save: the company's EMPRESAS columns and the shared
    // columns of its configuration company's row go into the record.
    // `empresaDaLinha` is the shown row's CECODEMP (null when none is shown).
    static void atualizarConfiguracao(ConfiguracaoEmpresa& config, const QString& empresa,
                                      const QVariant& empresaDaLinha);

    // Loads the company's configuration as the module does when it opens a
    // window or the company changes: the company's EMPRESAS row and the
    // CODIGOS row its CO_REGISTRO names (owned by the company or by its
    // configuration company). False, the record left not loaded, when the
    // company names no row.
    static bool carregarConfiguracao(ConfiguracaoEmpresa& config, const QString& empresa);

    // Where the code edits look their codes up.
    static LinkTable receitas(const QString& empresaRecDesp);
    static LinkTable despesas(const QString& empresaRecDesp);
    static LinkTable tipos(const QString& empresa);
    static LinkTable naturezas();
    static LinkTable clientes(const QString& empresaClientes);
    static LinkTable fornecedores(const QString& empresaFornecedores);

    // A stock movement type of ESTOQUE_MOVIMENTO_TIPO: its kind and
    // description; none when unknown (or the table is missing).
    struct TipoMovimento {
        QString tipo;
        QString descricao;
    };
    static std::optional<TipoMovimento> tipoMovimento(const QVariant& registro);

    // The edit mask of the two account-group edits, from the accounting
    // module's parameters (PARAMT) of the workstation's registry company:
    // "9.9.9.99.99;0;_" for a six-level chart of accounts, "9.9.9.99;0;_"
    // for five levels; empty (no mask) when the table cannot be opened or
    // has no row for the company. A table that opens but cannot be read
    // throws paradox::ParadoxError.
    static QString mascaraGrupoContabil(const QString& empresaRegistro);
};

}  // namespace kv::registries
