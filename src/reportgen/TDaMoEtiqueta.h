#pragma once

#include "reportgen/FonteDeDados.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::reportgen {

// A data source as RB_FONTE_DADOS keeps it.
struct RegistroDaFonte {
    int fonteId = 0;
    QString nome;
    QString selecao;
    QString tabelas;
    QString condicao;
    QString ordenacao;
};

// A field of the database catalogue offered to a source.
struct CampoDoCatalogo {
    QString tabela;
    QString nome;
    QString tipo;  // RDB$TYPE_NAME, trimmed
    int tamanho = 0;
    int posicao = 0;
    int subTipo = 0;  // RDB$FIELD_SUB_TYPE: 1 for a text blob
};

// A run-time filter of a source (RB_FILTROS).
struct FiltroDaFonte {
    int chave = 0;
    QString tabela;
    QString campo;
};

// The data module of report templates and labels: data sources with their
// dictionary rows, filters and the catalogue they are built from. It works
// on the second connection; every write is one unit of work there. A source
// keeps its dictionary rows under its own key from the moment the key is
// drawn, so two stations creating sources at once never share rows.
class TDaMoEtiqueta {
public:
    explicit TDaMoEtiqueta(QString connectionName = {});

    // The program's one instance, on the second connection.
    static TDaMoEtiqueta& instancia();

    const QString& connectionName() const { return connection_; }

    // --- sources -------------------------------------------------------
    // Draws the key of a source being created from RB_FONTE_DADOS_ID_GEN.
    int novaChaveDeFonte();
    std::optional<RegistroDaFonte> fonte(int fonteId);
    QList<RegistroDaFonte> fontes();
    // Builds the clauses from the source's dictionary rows and posts the
    // source (inserted when new), in one unit. A blank name is refused.
    RegistroDaFonte salvarFonte(int fonteId, const QString& nome);
    // Deletes the dictionary and filter rows of a source that was being
    // created and is given up.
    void cancelarFonteNova(int fonteId);
    // Deletes the source row; its dictionary rows stay. Refused, naming the
    // template, while a template uses it.
    void excluirFonte(int fonteId);
    // Stores the WHERE text of the last run.
    void gravarCondicao(int fonteId, const QString& condicao);

    // --- dictionary rows ------------------------------------------------
    DicionarioDaFonte dicionario(int fonteId);
    QStringList tabelasEscolhidas(int fonteId);
    QList<CampoDaFonte> camposEscolhidos(int fonteId, const QString& tabela);
    void adicionarTabela(int fonteId, const QString& tabela);
    // Refused while the table still has chosen fields.
    void removerTabela(int fonteId, const QString& tabela);
    // Refused when the field's table is not chosen; the type is mapped from
    // the catalogue.
    void adicionarCampo(int fonteId, const QString& tabela, const QString& campo);
    void removerCampo(int fonteId, const QString& tabela, const QString& campo);
    void gravarOrdem(int fonteId, const QString& tabela, const QString& campo, bool ordenado, int numOrdem);
    QList<JuncaoDaFonte> juncoes(int fonteId);
    // A join or filter naming a table or field the editor does not offer
    // (an engine's or users' table, a name that is no plain identifier) is
    // refused with RecusaDaFonte naming it.
    void adicionarJuncao(int fonteId, const JuncaoDaFonte& j);
    void excluirJuncao(int fonteId, const JuncaoDaFonte& j);
    QList<FiltroDaFonte> filtros(int fonteId);
    void adicionarFiltro(int fonteId, const QString& tabela, const QString& campo);
    void excluirFiltro(int chave);

    // --- catalogue ------------------------------------------------------
    // The catalogue tables still offering a field the source has not chosen
    // (users', rights and schema tables are never offered).
    QStringList tabelasDoCatalogo(int fonteId);
    // The fields of a catalogue table the source has not chosen.
    QList<CampoDoCatalogo> camposDoCatalogo(int fonteId, const QString& tabela);
    // Every table and field name the catalogue may offer, for sizing lists.
    QStringList nomesDoCatalogo();
    // Whether the editor offers this table (and field, when given).
    bool ofereceNoCatalogo(const QString& tabela, const QString& campo = {});
    // The field's description in the catalogue, empty when none.
    QString descricaoDoCampo(const QString& tabela, const QString& campo);

    // The source's stored clauses when they are what its dictionary rows
    // build and those rows name only plain catalogue tables and columns the
    // editor offers; else throws FonteDeDadosAlterada.
    ClausulasDaFonte clausulasVerificadas(int fonteId);

    // Runs a read on the module's connection, :NAME bound by upper-case name.
    QSqlQuery ler(const QString& sql, const QVariantMap& valores = {});

private:
    QString connection_;
};

}  // namespace kv::reportgen
