#include "registries/ClientListReport.h"

#include "common/DocumentNumbers.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "registries/ReportLines.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

#include <stdexcept>

namespace kv::registries {

namespace {

// One named value per item of an "in" list, so no typed code becomes SQL text.
QString emLista(const QString& coluna, const QStringList& itens, const QString& prefixo, QVariantMap& valores)
{
    QStringList marcas;
    for (int i = 0; i < itens.size(); ++i) {
        const QString nome = QStringLiteral("%1%2").arg(prefixo).arg(i);
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome.toUpper(), itens.at(i));
    }
    if (marcas.isEmpty())
        return QStringLiteral("1 = 0");
    return coluna + QStringLiteral(" In (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

bool ClientListReport::agrupado(const ClientListFilter& f)
{
    return !f.porAtividade || !f.codigos.isEmpty();
}

QString ClientListReport::montarSql(const ClientListFilter& f, QVariantMap& v)
{
    QString sql =
        QStringLiteral("Select a.cl_reduzido, a.cl_razao, a.cl_datacad, a.cl_cnpj, a.cl_tel1, a.cl_tel2, "
                       "a.cl_fax, a.cl_cpf, "
                       "a.cl_status, a.cl_endereco, a.cl_bairro, a.cl_est, a.cl_cep, a.cl_numero, ");
    if (f.porAtividade)
        sql += QStringLiteral(
            "a.cl_tipo, a.cl_cidade, a.at_codigo grupo, b.at_descricao descricao From clientes a "
            "left join atividade b on a.at_codigo = b.at_codigo Where ");
    else
        sql += QStringLiteral(
            "a.cl_tipo, a.cl_cidade, c.ve_codigo grupo, c.ve_descricao descricao From clientes a "
            "left join vendedores c on a.ve_registro = c.ve_registro Where ");
    sql += f.somenteAtivos ? QStringLiteral(" a.cl_status = 'A'")
                           : QStringLiteral(" a.cl_status In ('A', 'I', 'B', 'N')");
    if (!f.empresa.trimmed().isEmpty()) {
        sql += QStringLiteral(" And a.cecodemp = :EMPRESA");
        v.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    } else if (f.empresasPermitidas) {
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("a.cecodemp"), *f.empresasPermitidas, QStringLiteral("emp"), v);
    }
    if (f.cliente != 0) {
        sql += QStringLiteral(" And a.cfcodigo = :CLIENTE");
        v.insert(QStringLiteral("CLIENTE"), f.cliente);
    }
    if (f.tipo == 1 || f.tipo == 2) {
        sql += QStringLiteral(" And a.cl_tipo = :TIPO");
        v.insert(QStringLiteral("TIPO"), QString::number(f.tipo));
    }
    QStringList codigos;
    for (const QString& c : f.codigos)
        if (!c.trimmed().isEmpty())
            codigos << c.trimmed();
    if (f.porAtividade) {
        for (const QString& c : codigos)
            if (c.size() > 4 || !QRegularExpression(QStringLiteral("^[0-9]+$")).match(c).hasMatch())
                throw std::invalid_argument(QStringLiteral("Atividade inválida: %1").arg(c).toStdString());
        if (codigos.isEmpty())
            return sql + QStringLiteral(" Order By a.cl_razao");
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("b.at_codigo"), codigos, QStringLiteral("cod"), v);
        return sql + QStringLiteral(" Order By b.at_descricao, a.cl_razao");
    }
    if (!codigos.isEmpty()) {
        QStringList chaves;
        for (const QString& c : codigos) {
            bool ok = false;
            const int chave = c.toInt(&ok);
            if (!ok)
                throw std::invalid_argument(QStringLiteral("Vendedor inválido: %1").arg(c).toStdString());
            chaves << QString::number(chave);
        }
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("c.ve_registro"), chaves, QStringLiteral("cod"), v);
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key().startsWith(QLatin1String("COD")))
                it.value() = it.value().toInt();
    }
    return sql + QStringLiteral(" Order By c.ve_descricao, a.cl_razao");
}

QString ClientListReport::statusTexto(const QString& s)
{
    if (s == QLatin1String("A"))
        return QStringLiteral("Ativo");
    if (s == QLatin1String("I"))
        return QStringLiteral("inativo");
    if (s == QLatin1String("B"))
        return QString::fromUtf8("Não Faturar");
    return QStringLiteral("Analise");
}

QList<ClientListRow> ClientListReport::consultar(const ClientListFilter& f)
{
    QVariantMap v;
    const QString sql = montarSql(f, v);
    QSqlQuery q =
        db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            const auto it = v.constFind(nome.toUpper());
            if (it == v.constEnd())
                return std::nullopt;
            return *it;
        });
    const bool grupos = agrupado(f);
    QList<ClientListRow> linhas;
    while (q.next()) {
        auto txt = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString().trimmed(); };
        ClientListRow r;
        if (grupos) {
            r.grupo = txt("GRUPO");
            r.grupoDescricao = txt("DESCRICAO");
        }
        r.reduzido = txt("CL_REDUZIDO");
        r.razao = txt("CL_RAZAO");
        r.documento = txt("CL_TIPO") == QLatin1String("1") ? FormatarCnpjCpf(txt("CL_CNPJ"))
                                                           : FormatarCpf(txt("CL_CPF"));
        r.telefone1 = FormatarTelefone(txt("CL_TEL1"));
        r.telefone2 = FormatarTelefone(txt("CL_TEL2"));
        r.dataCadastro =
            q.value(QStringLiteral("CL_DATACAD")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        r.status = statusTexto(txt("CL_STATUS"));
        r.endereco = txt("CL_ENDERECO") + QLatin1Char(',') + txt("CL_NUMERO");
        r.bairro = txt("CL_BAIRRO");
        r.cidade = txt("CL_CIDADE");
        r.estado = txt("CL_EST");
        const QString cep = txt("CL_CEP");
        r.cep = cep.isEmpty() ? QString() : cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
        linhas << r;
    }
    return linhas;
}

ui::ReportDocument ClientListReport::desenhar(const QList<ClientListRow>& linhas, const ClientListFilter& f,
                                              const ClientListHeader& h)
{
    ui::ReportDocument doc;
    doc.title = QStringLiteral("Relatório de Clientes");
    using L = ReportLines;
    auto detalhe = [](const QString& a, const QString& b, const QString& c, const QString& d,
                      const QString& e, const QString& g, const QString& s) {
        return L::coluna(a, 7) + L::coluna(b, 36) + L::coluna(c, 20) + L::coluna(d, 15) + L::coluna(e, 15) +
               L::coluna(g, 12) + s;
    };
    ReportLines out(
        doc,
        [&](ReportLines& o) {
            o.linha(L::coluna(h.tituloEmpresa, 80) + QStringLiteral("Folha : %1").arg(o.pagina()), true);
            o.linha(QStringLiteral("Relatórios de Clientes"), true);
            o.linha(QStringLiteral("Ordem  : ") +
                    L::coluna(f.somenteAtivos ? QStringLiteral("Somente Ativos")
                                              : QStringLiteral("Todos os Clientes"),
                              40) +
                    QStringLiteral("Usuário   : ") + L::coluna(h.usuario, 20) + QStringLiteral("Emissão : ") +
                    h.emissao);
            o.linha(QString());
            o.linha(detalhe(QStringLiteral("Código"), QStringLiteral("Razão"), QStringLiteral("CNPJ/CPF"),
                            QStringLiteral("Telefone 1"), QStringLiteral("Telefone 2"),
                            QStringLiteral("Dt. Cadastro"), QStringLiteral("Status")),
                    true);
            if (f.exibirEndereco)
                o.linha(QStringLiteral("       ") + L::coluna(QStringLiteral("Endereço"), 36) +
                            L::coluna(QStringLiteral("Bairro"), 20) +
                            L::coluna(QStringLiteral("Cidade"), 20) + L::coluna(QStringLiteral("Estado"), 8) +
                            QStringLiteral("Cep"),
                        true);
            o.linha(QString(110, QLatin1Char('-')));
        },
        7.5);
    const bool grupos = agrupado(f);
    int contagem = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const ClientListRow& r = linhas.at(i);
        if (grupos && (i == 0 || linhas.at(i - 1).grupo != r.grupo)) {
            out.linha(QString());
            out.linha(r.grupoDescricao, true);
            contagem = 0;
        }
        out.linha(
            detalhe(r.reduzido, r.razao, r.documento, r.telefone1, r.telefone2, r.dataCadastro, r.status));
        if (f.exibirEndereco)
            out.linha(QStringLiteral("       ") + L::coluna(r.endereco, 36) + L::coluna(r.bairro, 20) +
                      L::coluna(r.cidade, 20) + L::coluna(r.estado, 8) + r.cep);
        ++contagem;
        if (grupos && (i + 1 == linhas.size() || linhas.at(i + 1).grupo != r.grupo))
            out.linha(QStringLiteral("Total %1: %2").arg(r.grupoDescricao).arg(contagem), true);
    }
    if (linhas.isEmpty())
        out.linha(QString());
    return doc;
}

}  // namespace kv::registries
