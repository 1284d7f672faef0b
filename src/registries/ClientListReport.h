#pragma once

#include "ui/ReportDocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::registries {

// What the client list prints, as chosen on its filter panel.
struct ClientListFilter {
    QString empresa;                                // blank: every company the user may see
    std::optional<QStringList> empresasPermitidas;  // nullopt: the user sees every company
    int cliente = 0;                                // CFCODIGO; 0 every client
    bool somenteAtivos = true;                      // else the statuses A, I, B and N
    int tipo = 0;                                   // 0 all, 1 legal entities, 2 private persons
    bool porAtividade = false;                      // the "Atividade" tab; else "Vendedor"
    QStringList codigos;                            // the frame's codes (activities or seller keys)
    bool exibirEndereco = false;
};

struct ClientListRow {
    QString grupo;  // activity code or seller code; empty without grouping
    QString grupoDescricao;
    QString reduzido, razao, documento, telefone1, telefone2, dataCadastro, status;
    QString endereco, bairro, cidade, estado, cep;
};

struct ClientListHeader {
    QString tituloEmpresa;  // the company's report title, or its name
    QString usuario;
    QString emissao;  // dd/mm/yyyy
};

// The client list report: its statement (every value bound), its rows and
// its pages.
class ClientListReport {
public:
    // The statement and its values. Throws std::invalid_argument when a
    // seller code of the frame is not a number.
    static QString montarSql(const ClientListFilter& filtro, QVariantMap& valores);
    static bool agrupado(const ClientListFilter& filtro);
    static QList<ClientListRow> consultar(const ClientListFilter& filtro);
    static QString statusTexto(const QString& status);
    static ui::ReportDocument desenhar(const QList<ClientListRow>& linhas, const ClientListFilter& filtro,
                                       const ClientListHeader& cabecalho);
};

}  // namespace kv::registries
