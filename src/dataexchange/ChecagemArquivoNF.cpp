#include "dataexchange/ChecagemArquivoNF.h"

#include "common/FirstValue.h"

#include <QHash>
#include <QSet>

namespace kv::dataexchange {

namespace {

// The record types that may come before each type (0: the file's start).
const QHash<int, QSet<int>>& anterioresPermitidos()
{
    static const QHash<int, QSet<int>> p = {
        {10, {0}},
        {20, {10, 32, 33, 40}},
        {21, {20, 21, 22}},
        {22, {20, 21, 22}},
        {30, {20, 21, 22}},
        {31, {30, 31}},
        {32, {30, 31}},
        {33, {32, 33}},
        {40, {32, 33}},
        {90, {10, 32, 33, 40}},
    };
    return p;
}

[[noreturn]] void foraDeOrdem(const LinhaImportacaoNF& l, int anterior)
{
    const QString depois = anterior == 0 ? QString::fromUtf8("no início do arquivo")
                                         : QString::fromUtf8("depois do tipo %1").arg(anterior);
    throw ErroImportacaoNF(QString::fromUtf8("Registro fora de ordem: o tipo %1 não pode vir %2. ")
                               .arg(l.tipo())
                               .arg(depois) +
                           DescreverPosicaoNF({l.numero, l.tipo(), 0, QStringLiteral("Tipo de registro")}));
}

// Whether a registry has a row with that code; each code asked once.
class Existencia {
public:
    explicit Existencia(QString sql) : sql_(std::move(sql)) {}
    bool tem(const QString& codigo)
    {
        const auto it = vistos_.constFind(codigo);
        if (it != vistos_.constEnd())
            return *it;
        const bool existe = firstValue(sql_, {{QStringLiteral("C"), codigo}}).isValid();
        vistos_.insert(codigo, existe);
        return existe;
    }

private:
    QString sql_;
    QHash<QString, bool> vistos_;
};

}  // namespace

QString ErroVendedorNF(const QString& codigo)
{
    return QStringLiteral("Erro : Vendedor ") + codigo +
           QStringLiteral(" nao encontrado na base de dados. Nota Fiscal nao importada.");
}

ResultadoChecagemNF ChecarArquivoImportacaoNF(const QList<LinhaImportacaoNF>& linhas)
{
    ResultadoChecagemNF resultado;
    Existencia naturezas(QStringLiteral("select first 1 1 from NATUREZAOPE where NO_CODIGO = :C"));
    Existencia operacoes(QStringLiteral("select first 1 1 from OPSAIDA where OD_CODIGO = :C"));
    QString emitente;
    QSet<int> vendedoresDoArquivo;
    QHash<int, bool> vendedoresGravados;
    int anterior = 0;
    int linhaDaNota = 0;  // the line of the open invoice's header
    const auto falhar = [&](int tipoMensagem, const char* campo, const LinhaImportacaoNF& l, int posicao,
                            const QString& cadastro) {
        resultado.falha = FalhaChecagemNF{tipoMensagem, QString::fromUtf8(campo), l.numero, l.tipo(), posicao, cadastro};
        return resultado;
    };

    for (const LinhaImportacaoNF& l : linhas) {
        const ResultadoChecagemNF daLinha = ChecarLinhaImportacaoNF(l);
        resultado.detalhes << daLinha.detalhes;
        if (daLinha.falha) {
            resultado.falha = daLinha.falha;
            return resultado;
        }
        const int tipo = l.tipo();
        const auto permitidos = anterioresPermitidos().constFind(tipo);
        if (permitidos == anterioresPermitidos().constEnd())
            continue;  // another record type changes nothing
        if (anterior == 90 || !permitidos->contains(anterior))
            foraDeOrdem(l, anterior);
        anterior = tipo;
        const QStringList& f = l.campos;
        switch (tipo) {
        case 10:
            emitente = firstValue(QStringLiteral("select first 1 CECODEMP from EMPRESAS where EM_CNPJ = :C"),
                                  {{QStringLiteral("C"), f.value(1)}})
                           .toString();
            if (emitente.isEmpty())
                return falhar(2, "CNPJ/CPF Emitente", l, 2, QStringLiteral("Emitente"));
            break;
        case 22:
            vendedoresDoArquivo.insert(LerInteiroNF(f.value(1), {l.numero, 22, 1, QStringLiteral("Vendedor")}));
            break;
        case 30: {
            linhaDaNota = l.numero;
            if (!naturezas.tem(f.value(2)))
                return falhar(2, "CFOP", l, 2, QStringLiteral("CFOP - Header da Nota"));
            if (!operacoes.tem(f.value(6)))
                return falhar(2, "Operação", l, 6, QString::fromUtf8("Operação de Saída - Header da Nota"));
            for (int campo : {26, 28, 30, 32}) {
                if (campo >= f.size() || f[campo].isEmpty())
                    continue;
                const QString nome = QStringLiteral("Vendedor %1").arg((campo - 24) / 2);
                const int codigo = LerInteiroNF(f[campo], {l.numero, 30, campo, nome});
                if (vendedoresDoArquivo.contains(codigo))
                    continue;
                auto gravado = vendedoresGravados.constFind(codigo);
                if (gravado == vendedoresGravados.constEnd())
                    gravado = vendedoresGravados.insert(
                        codigo, firstValue(QStringLiteral("select first 1 1 from VENDEDORES where VE_CODIGO = :V and "
                                                          "CECODEMP = :E"),
                                           {{QStringLiteral("V"), codigo}, {QStringLiteral("E"), emitente}})
                                    .isValid());
                if (!*gravado)
                    throw ErroImportacaoNF(ErroVendedorNF(f[campo]) + QLatin1Char(' ') +
                                           DescreverPosicaoNF({l.numero, 30, campo, nome}));
            }
            break;
        }
        default: break;
        }
    }
    if (emitente.isEmpty())
        throw ErroImportacaoNF(QString::fromUtf8("O arquivo não tem o registro do emitente (tipo 10). ") +
                               DescreverPosicaoNF({1, 10, 0, QStringLiteral("Tipo de registro")}));
    if (anterior == 30 || anterior == 31)
        throw ErroImportacaoNF(QString::fromUtf8("A nota fiscal termina sem o registro de totais (tipo 32). ") +
                               DescreverPosicaoNF({linhaDaNota, 30, 0, QStringLiteral("Tipo de registro")}));
    if (anterior == 20 || anterior == 21 || anterior == 22)
        throw ErroImportacaoNF(QString::fromUtf8("O cliente do fim do arquivo não tem nota fiscal (tipo 30). ") +
                               DescreverPosicaoNF({linhas.last().numero, linhas.last().tipo(), 0,
                                                   QStringLiteral("Tipo de registro")}));
    return resultado;
}

}  // namespace kv::dataexchange
