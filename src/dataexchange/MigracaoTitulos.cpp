#include "common/Formatting.h"
#include "dataexchange/MigracaoArquivos.h"
#include "db/Statement.h"
#include "dataexchange/MigracaoVersaoAnterior.h"
#include "db/DatabaseError.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "registries/BoundStatement.h"

#include <QSet>
#include <QSqlQuery>

namespace kv::dataexchange {

Decimal DescontoReceber(const Decimal& valor, const Decimal& juros)
{
    const Decimal zero;
    if (valor < zero && juros < zero)
        return valor.abs() + juros.abs();
    if (valor < zero)
        return valor.abs();
    if (juros < zero)
        return juros.abs();
    return zero;
}

bool GrupoItemTitulo(const QString& codigo, int& grupo, int& item)
{
    const QString g = codigo.mid(0, 2).trimmed();
    const QString i = codigo.mid(3, 2).trimmed();
    if (g.size() != 2 || i.size() != 2)
        return false;
    bool okG = false;
    bool okI = false;
    grupo = g.toInt(&okG);
    item = i.toInt(&okI);
    return okG && okI;
}

namespace versaoanterior {

QString tipoDoTitulo(int codigo)
{
    return QStringLiteral("%1").arg(codigo, 4, 10, QChar('0'));
}

// Accounts, types and banks rebuilt from the codes the title files name.
void recriarContasTiposBancos(const EscolhasMigracao& e)
{
    for (const char* t : {"CONTAS", "TIPOS", "BANCOS"})
        apagarTudo(QString::fromLatin1(t));
    registries::gravarLinha(QStringLiteral("BANCOS"),
                            {{"BC_CODIGO", 1}, {"BC_DESCRICAO", QStringLiteral("Banco 1")}});
    QSet<int> contas;
    QSet<QString> tipos;
    auto recriar = [&](const QString& caminho, bool pagar) {
        auto t = abrirTitulos(caminho);
        while (t->proximo()) {
            const bool contaEmBranco = textoCampo(*t, "PR_CNT").trimmed().isEmpty();
            const bool tipoEmBranco = textoCampo(*t, "PR_CPG").trimmed().isEmpty();
            if (!(pagar && contaEmBranco)) {
                const int conta = inteiro(*t, "PR_CNT");
                if (!contas.contains(conta)) {
                    contas.insert(conta);
                    QVariantMap v{{"CT_CODIGO", conta}, {"CECODEMP", e.empresa}};
                    if (pagar)
                        v["BC_CODIGO"] = 1;
                    registries::gravarLinha(QStringLiteral("CONTAS"), v);
                }
            }
            if (!(pagar && tipoEmBranco)) {
                // Stored as the titles look it up, four digits.
                const QString tipo = tipoDoTitulo(inteiro(*t, "PR_CPG"));
                if (!tipos.contains(tipo)) {
                    tipos.insert(tipo);
                    registries::gravarLinha(QStringLiteral("TIPOS"),
                                            {{"TP_CODIGO", tipo}, {"CECODEMP", e.empresa}});
                }
            }
        }
    };
    if (e.pagar)
        recriar(ArquivoContasPagar(e.pasta), true);
    if (e.receber)
        recriar(ArquivoContasReceber(e.pasta), false);
}

// The keys and descriptions the title lines draw on, read once per run.
class ConsultasTitulos {
public:
    int conta(int codigo)
    {
        if (!contas_.contains(codigo)) {
            QSqlQuery q = registries::executarComValores(
                QStringLiteral(
                    "select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C order by CT_REGISTRO"),
                {{"C", codigo}});
            contas_.insert(codigo, db::nextRow(q) ? q.value(0).toInt() : 0);
        }
        const int r = contas_.value(codigo);
        if (r == 0)
            throw AvisoMigracao(QStringLiteral("Conta %1 Não encontrada ").arg(codigo));
        return r;
    }

    int tipo(const QString& codigo)
    {
        if (!tipos_.contains(codigo)) {
            QSqlQuery q = registries::executarComValores(
                QStringLiteral(
                    "select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :C order by TP_REGISTRO"),
                {{"C", codigo}});
            tipos_.insert(codigo, db::nextRow(q) ? q.value(0).toInt() : 0);
        }
        const int r = tipos_.value(codigo);
        if (r == 0)
            throw AvisoMigracao(QStringLiteral("Codigo do Tipo  %1 Não encontrado ").arg(codigo));
        return r;
    }

    // The client's or supplier's key by its CPF (11 digits) or CNPJ, the
    // lowest key of that document; the table is read once, at the first title.
    int parte(bool cliente, const QString& documento)
    {
        QHash<QString, int>& documentos = cliente ? clientes_ : fornecedores_;
        if (documentos.isEmpty()) {
            const QString p = cliente ? "CL_" : "FO_";
            QSqlQuery q = registries::executarComValores(
                QStringLiteral("select CFCODIGO, %1CPF, %1CNPJ from %2 order by CFCODIGO desc")
                    .arg(p, cliente ? "CLIENTES" : "FORNECEDORES"));
            documentos.insert(QString(), 0);
            while (db::nextRow(q)) {
                documentos.insert("F" + q.value(1).toString().trimmed(), q.value(0).toInt());
                documentos.insert("J" + q.value(2).toString().trimmed(), q.value(0).toInt());
            }
        }
        return documentos.value((documento.size() == 11 ? "F" : "J") + documento);
    }

    struct Codigo {
        int registro = 0;
        int cod1 = 0;
        int cod2 = 0;
        QString descricao;
    };
    // The revenue (RECEITAS) or expense (DESPESAS) by group and item, or by key.
    // Each asked once per run and kept: no title writes a revenue or an
    // expense, and every title asks the same few again.
    Codigo porCodigos(bool receita, int cod1, int cod2)
    {
        const QString chave = QStringLiteral("%1 %2 %3").arg(receita ? 'R' : 'D').arg(cod1).arg(cod2);
        if (const auto it = porCodigos_.constFind(chave); it != porCodigos_.cend())
            return *it;
        const QString p = receita ? "RE_" : "DS_";
        const Codigo c = buscar(QStringLiteral("select first 1 %1REGISTRO, %1COD1, %1COD2, %1DESC1 from %2 "
                                               "where %1COD1 = :A and %1COD2 = :B order by %1REGISTRO")
                                    .arg(p, receita ? "RECEITAS" : "DESPESAS"),
                                {{"A", cod1}, {"B", cod2}});
        porCodigos_.insert(chave, c);
        return c;
    }
    Codigo porChave(bool receita, int chave)
    {
        QHash<int, Codigo>& conhecidos = receita ? receitas_ : despesas_;
        if (const auto it = conhecidos.constFind(chave); it != conhecidos.cend())
            return *it;
        const QString p = receita ? "RE_" : "DS_";
        const Codigo c = buscar(
            QStringLiteral("select %1REGISTRO, %1COD1, %1COD2, %1DESC1 from %2 where %1REGISTRO = :A")
                .arg(p, receita ? "RECEITAS" : "DESPESAS"),
            {{"A", chave}});
        conhecidos.insert(chave, c);
        return c;
    }

private:
    static Codigo buscar(const QString& sql, const QVariantMap& valores)
    {
        Codigo c;
        QSqlQuery q = registries::executarComValores(sql, valores);
        if (db::nextRow(q)) {
            c.registro = q.value(0).toInt();
            c.cod1 = q.value(1).toInt();
            c.cod2 = q.value(2).toInt();
            c.descricao = q.value(3).toString();
        }
        return c;
    }

    QHash<int, int> contas_;
    QHash<QString, int> tipos_;
    QHash<QString, int> clientes_;
    QHash<QString, int> fornecedores_;
    QHash<QString, Codigo> porCodigos_;        // "R|D cod1 cod2" -> its line
    QHash<int, Codigo> receitas_, despesas_;  // key -> its line
};

QString codigoDaLinha(int cod1, int cod2)
{
    return QStringLiteral("%1%2").arg(cod1, 3, 10, QChar('0')).arg(cod2, 3, 10, QChar('0'));
}

void gravarLinhaTitulo(bool receber, int titulo, int& item, const ConsultasTitulos::Codigo& c,
                       const Decimal& valor, Larguras& larguras)
{
    if (c.registro == 0)
        return;
    const QString tabela = receber ? QStringLiteral("CLITITITENS") : QStringLiteral("FORTITITENS");
    registries::gravarLinha(tabela, {{"TI_REGISTRO", titulo},
                                     {"IT_REGISTRO", ++item},
                                     {"IT_DESCRICAO", larguras.texto(tabela, "IT_DESCRICAO", c.descricao)},
                                     {"IT_VLRTOTAL", dinheiro(valor)},
                                     {"IT_RECEITA", codigoDaLinha(c.cod1, c.cod2)},
                                     {receber ? "RE_REGISTRO" : "DS_REGISTRO", c.registro}});
}

int novaChaveTitulo(bool receber)
{
    // Both title tables take their keys from their generators, as every
    // title writer does, so later titles do not collide with migrated ones.
    return chaveDoGerador(receber ? QStringLiteral("SP_GENERATOR_CLITITULOS")
                                  : QStringLiteral("SP_GENERATOR_FORTITULOS"));
}

// The titles of one file; false when stopped.
bool migrarTitulosDe(bool receber, const EscolhasMigracao& e, const CodigosMigracao& codigos,
                     ConsultasTitulos& consultas, Larguras& larguras, const AcompanhamentoMigracao& a)
{
    auto t = abrirTitulos(receber ? ArquivoContasReceber(e.pasta) : ArquivoContasPagar(e.pasta));
    const QString tabela = receber ? QStringLiteral("CLITITULOS") : QStringLiteral("FORTITULOS");
    while (t->proximo()) {
        if (!noPeriodo(*t, e))
            continue;
        if (deveParar(a))
            return false;
        avancar(a);
        const QString documento = SomenteNumeros(textoCampo(*t, "PR_CGC"));
        if (documento.size() <= 10)
            continue;
        const int parte = consultas.parte(receber, documento);
        const int conta = consultas.conta(inteiro(*t, "PR_CNT"));
        const int tipo = consultas.tipo(tipoDoTitulo(inteiro(*t, "PR_CPG")));
        const QDate emissao = data(*t, "PR_DEM");
        const QString duplicata = textoCampo(*t, "PR_DOC");
        const QString lancamento = t->temCampo("PR_LCT") ? textoCampo(*t, "PR_LCT").trimmed() : QString();
        if (a.situacao)
            a.situacao((receber ? QString::fromUtf8("Contas Receb-> .Dta Emissão ")
                                : QString::fromUtf8("Contas Pagar-> Dta Emissão ")) +
                       emissao.toString("dd/MM/yyyy") + " Documento: " + duplicata.trimmed() + " Lanc. " +
                       lancamento);
        if (parte == 0)
            continue;

        // A refused row names its title: the document and the entry.
        try {
            const Decimal valor = numero(*t, "PR_VIN");
            const Decimal juros = numero(*t, "PR_VJU");
            const Decimal total = numero(*t, "PR_VLR");
            const QDate pagamento = data(*t, "PR_DPG");
            const Decimal zero;
            auto texto = [&](const QString& coluna, const QString& campo) {
                return larguras.texto(tabela, coluna, textoCampo(*t, campo));
            };
            const int registro = novaChaveTitulo(receber);
            QVariantMap v{
                {"TI_REGISTRO", registro},
                {"CFCODIGO", parte},
                {"TI_DUPLICATA", texto("TI_DUPLICATA", "PR_DOC")},
                {"TI_DTAEMISSAO", dataOuHoje(emissao)},
                {"TI_DTAVENCIMENTO", dataOuHoje(data(*t, "PR_DVC"))},
                {receber ? "TI_AVISO" : "TI_CHEQUE", texto(receber ? "TI_AVISO" : "TI_CHEQUE", "PR_CHE")},
                {"TI_VLRTITULO", dinheiro(valor)},
                {"TI_VLRORIGINAL", dinheiro(valor)},
                {"TI_VLRJUROS", dinheiro(receber && juros < zero ? zero : juros)},
                {"TI_VLRTOTAL", dinheiro(total)},
                {"TI_OBSERVACAO1", texto("TI_OBSERVACAO1", "PR_OBS")},
                {"TI_OBSERVACAO2", texto("TI_OBSERVACAO2", "PR_OBS2")},
                {"TI_OBSERVACAO3", texto("TI_OBSERVACAO3", "PR_OBS3")},
                {"TI_OBSERVACAO4", texto("TI_OBSERVACAO4", "PR_OBS4")},
                {"CECODEMP", TextoImportado(textoCampo(*t, "PR_COE"), 4)},
                {"TI_PORTADOR", texto("TI_PORTADOR", "PR_CHN")},
                {"TI_VLRDESCONTO",
                 dinheiro(receber ? DescontoReceber(valor, juros) : (valor < zero ? valor : zero))},
                {"TI_PENDENTE", QStringLiteral("N")},
                {"TI_BAIXADO", pagamento.isValid() ? QStringLiteral("S") : QStringLiteral("N")},
                {"TI_VLRBAIXADO", dinheiro(pagamento.isValid() ? total : zero)},
                {"TI_DTABAIXA", dataOuNula(pagamento)},
                {"CT_REGISTRO", conta},
                {"TP_REGISTRO", tipo}};
            registries::gravarLinha(tabela, v);

            int grupo = 0;
            int itemCodigo = 0;
            if (!GrupoItemTitulo(textoCampo(*t, "PR_CDR"), grupo, itemCodigo))
                continue;
            int item = 0;
            ConsultasTitulos::Codigo codigo =
                valor < zero ? consultas.porChave(receber, receber ? codigos.desReceita : codigos.desDespesa)
                             : consultas.porCodigos(receber, grupo, itemCodigo);
            gravarLinhaTitulo(receber, registro, item, codigo, valor, larguras);
            if (!receber) {
                if (juros > zero && codigos.jurDespesa != 0)
                    gravarLinhaTitulo(false, registro, item, consultas.porChave(false, codigos.jurDespesa),
                                      juros, larguras);
            } else if (!(juros < zero)) {
                if (codigos.jurReceita != 0)
                    gravarLinhaTitulo(true, registro, item, consultas.porChave(true, codigos.jurReceita),
                                      juros, larguras);
            } else {
                gravarLinhaTitulo(true, registro, item, consultas.porChave(true, codigos.desReceita),
                                  juros.abs(), larguras);
            }
        } catch (const db::DatabaseError& erro) {
            throw db::DatabaseError(QString::fromUtf8("Título %1, lançamento %2: %3")
                                        .arg(duplicata.trimmed(), lancamento, erro.message()),
                                    erro.sql());
        }
    }
    return true;
}

}  // namespace versaoanterior

bool MigrarTitulos(const EscolhasMigracao& e, bool recriarCadastros, const AcompanhamentoMigracao& a)
{
    using namespace versaoanterior;
    db::UnitOfWork trabalho;
    // Every title asks its key, and the few codes, again: each select is prepared once.
    db::PreparedReads leituras;
    if (recriarCadastros)
        recriarContasTiposBancos(e);
    const CodigosMigracao codigos = LerCodigosMigracao(e.empresa);
    ConsultasTitulos consultas;
    Larguras larguras;
    if (e.pagar && !migrarTitulosDe(false, e, codigos, consultas, larguras, a)) {
        trabalho.rollback();
        return false;
    }
    if (e.receber && !migrarTitulosDe(true, e, codigos, consultas, larguras, a)) {
        trabalho.rollback();
        return false;
    }
    trabalho.commit();
    return true;
}

}  // namespace kv::dataexchange
