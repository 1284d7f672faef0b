#include "dataexchange/ImportacaoTransportadoras.h"

#include "dataexchange/TabelaDbf.h"
#include "db/Statement.h"
#include "dataexchange/TextoOuNulo.h"
#include "db/UnitOfWork.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "registries/BoundStatement.h"
#include "registries/SupplierSaveService.h"

#include <QDir>
#include <QSqlQuery>

#include <algorithm>

namespace kv::dataexchange {

QString PrimeiraPalavra(const QString& nome)
{
    const QString t = nome.trimmed();
    const int branco = int(t.indexOf(' '));
    return branco < 0 ? t : t.left(branco);
}

QString TextoImportado(const QString& texto, int largura)
{
    QString t = texto;
    for (const QChar c : {QChar('.'), QChar('/'), QChar('-'), QChar('\''), QChar('`')})
        t.remove(c);
    return t.trimmed().left(largura);
}

QString ArquivoDirTransp()
{
    return iniFilePath(QStringLiteral("DIRTRANSP.INI"));
}

QString UltimaPastaTransp()
{
    return IniFile(ArquivoDirTransp()).readString(QStringLiteral("Diretorio"), QStringLiteral("Valor"));
}

void GuardarPastaTransp(const QString& pasta)
{
    IniFile(ArquivoDirTransp()).writeString(QStringLiteral("Diretorio"), QStringLiteral("Valor"), pasta);
}

namespace {

struct RegistroTransp {
    QString codigo;
    QVariantMap valores;
};

}  // namespace

ResultadoImportacaoTransp ImportarTransportadoras(const PedidoImportacaoTransp& pedido)
{
    // The whole file is read and checked before anything is written.
    TabelaDbf tabela(QDir(pedido.pasta).filePath(QStringLiteral("ma.add")));
    const QStringList campos{"MO_COD", "MO_NOM", "MO_CID", "MO_EST", "MO_EDR", "MO_BAI", "MO_CEP",
                             "MO_TEL", "MO_NSC", "MO_ORR", "MO_CIR", "MO_RG",  "MO_CPF", "MO_CAD"};
    tabela.exigirCampos(campos);
    QList<RegistroTransp> registros;
    while (tabela.proximo()) {
        const QVariant cadastro = tabela.valor("MO_CAD");
        if (!cadastro.isNull() && (cadastro.toDate() < pedido.inicio || cadastro.toDate() > pedido.fim))
            continue;
        const QString codigo = TextoImportado(tabela.texto("MO_COD"), 5);
        const QString nome = TextoImportado(tabela.texto("MO_NOM"), 40);
        RegistroTransp r;
        r.codigo = codigo;
        r.valores = {{"FO_FANTASIA", textoOuNulo(PrimeiraPalavra(nome).left(20))},
                     {"FO_RAZAO", textoOuNulo(nome)},
                     {"FO_CIDADE", textoOuNulo(TextoImportado(tabela.texto("MO_CID"), 30))},
                     {"FO_EST", textoOuNulo(TextoImportado(tabela.texto("MO_EST"), 2))},
                     {"FO_ENDERECO", textoOuNulo(TextoImportado(tabela.texto("MO_EDR"), 50))},
                     {"FO_BAIRRO", textoOuNulo(TextoImportado(tabela.texto("MO_BAI"), 30))},
                     {"FO_CEP", textoOuNulo(TextoImportado(tabela.texto("MO_CEP"), 8))},
                     {"FO_TEL1", textoOuNulo(TextoImportado(tabela.texto("MO_TEL"), 15))},
                     // No birth date is no date (not today's).
                     {"FO_DATAANI", tabela.valor("MO_NSC").isNull() ? QVariant(QMetaType::fromType<QDate>())
                                                                    : tabela.valor("MO_NSC")},
                     {"FO_RG", textoOuNulo(TextoImportado(tabela.texto("MO_RG"), 15))},
                     {"FO_EXPEDIDOR", textoOuNulo(TextoImportado(tabela.texto("MO_ORR"), 10))},
                     {"FO_ORIGINALDE", textoOuNulo(TextoImportado(tabela.texto("MO_CIR"), 20))},
                     {"FO_CPF", textoOuNulo(TextoImportado(tabela.texto("MO_CPF"), 15))}};
        registros.append(r);
    }
    std::stable_sort(registros.begin(), registros.end(),
                     [](const RegistroTransp& a, const RegistroTransp& b) { return a.codigo < b.codigo; });

    ResultadoImportacaoTransp resultado;
    db::UnitOfWork trabalho;
    int n = 0;
    for (const RegistroTransp& r : registros) {
        ++n;
        if (pedido.progresso)
            pedido.progresso(r.codigo, r.valores.value("FO_RAZAO").toString(), n, int(registros.size()));
        if (pedido.parar && pedido.parar()) {
            resultado.interrompida = true;
            trabalho.rollback();
            return resultado;
        }
        QSqlQuery q = registries::executarComValores(
            "select CFCODIGO from FORNECEDORES where FO_REDUZIDO = :REDUZIDO and CECODEMP = :EMPRESA "
            "order by CFCODIGO",
            {{"REDUZIDO", r.codigo}, {"EMPRESA", pedido.empresa}});
        if (db::nextRow(q)) {
            QVariantMap v = r.valores;
            v["REDUZIDO"] = r.codigo;
            v["EMPRESA"] = pedido.empresa;
            QStringList atribuicoes;
            for (auto it = r.valores.constBegin(); it != r.valores.constEnd(); ++it)
                atribuicoes << it.key() + " = :" + it.key();
            registries::executarComValores("update FORNECEDORES set " + atribuicoes.join(", ") +
                                               " where FO_REDUZIDO = :REDUZIDO and CECODEMP = :EMPRESA",
                                           v);
            ++resultado.atualizados;
        } else {
            QVariantMap v = r.valores;
            v["CFCODIGO"] = registries::SupplierSaveService::proximaChave();
            v["CECODEMP"] = pedido.empresa;
            v["FO_DATACAD"] = QDate::currentDate();
            v["FO_REDUZIDO"] = r.codigo;
            v["FO_TIPO"] = QStringLiteral("F");
            v["FO_PAIS"] = QStringLiteral("BRA");
            registries::gravarLinha(QStringLiteral("FORNECEDORES"), v);
            ++resultado.incluidos;
        }
    }
    trabalho.commit();
    return resultado;
}

}  // namespace kv::dataexchange
