#pragma once

#include "ui/ReportDocument.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The list of suppliers: the statement built from the filters, and the pages
// drawn from its rows (page header, column headings, optional address and
// contact lines, groups by line of business with their counts).
class SupplierListReport {
public:
    enum class Tipo { Todos, Fisica, Juridica };
    enum class Situacao { Todos, Ativo, Inativo };

    struct Filtro {
        QString empresa;     // blank: every company
        int fornecedor = 0;  // CFCODIGO of the chosen supplier; 0: all
        Tipo tipo = Tipo::Todos;
        Situacao situacao = Situacao::Todos;
        QString dataInicial;  // dd/mm/yy as typed (inactive suppliers only)
        QString dataFinal;
        QStringList atividades;  // codes of the lines of business
    };

    enum class Erro { Nenhum, DataInicial, DataFinal };
    struct Consulta {
        Erro erro = Erro::Nenhum;
        QString sql;
        QVariantMap parametros;
        bool agrupar = false;  // grouped by line of business
    };
    // The statement; every value typed or chosen by the user is a parameter.
    static Consulta montar(const Filtro& filtro);
    static QString mensagem(Erro erro);

    // A date typed as dd/mm/yy with a time of day; invalid when it is not a
    // date. A two-digit year falls within the 50 years before this one or
    // after it.
    static QDateTime dataHora(const QString& texto, const QTime& hora);

    // The supplier chosen in the filter, by its key.
    struct Fornecedor {
        QString reduzido;
        QString fantasia;
    };
    static std::optional<Fornecedor> fornecedor(int cfcodigo);

    // Column texts.
    static QString documento(const QString& tipo, const QString& cnpj, const QString& cpf);
    static QString telefone(const QString& numero);
    static QString cep(const QString& cep);

    struct Cabecalho {
        QString titulo;  // the company's report title, or its name
        QString usuario;
        QDate emissao;
    };
    // Draws the rows of an opened query of montar().
    static ui::ReportDocument desenhar(db::DataSet& linhas, const Cabecalho& cabecalho, bool endereco,
                                       bool agrupar);
};

}  // namespace kv::registries
