#include "CnabChecker.h"

#include "CheckerAmounts.h"
#include "platform/Win1252.h"

#include <QHash>

namespace kv::finance::bankfiles::test {

namespace {

using Layout = QList<Campo>;

const QHash<QString, Layout>& layouts033()
{
    static const QHash<QString, Layout> l{
        {"0",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"inscricao", 18, 18, 'N'}, {"cnpj", 19, 32, 'N'}, {"convenio", 33, 52, 'A'}, {"agencia", 53, 56, 'N'},
          {"conta", 57, 72, 'A'}, {"empresa", 73, 102, 'A'}, {"nomeBanco", 103, 132, 'A'},
          {"brancos2", 133, 142, 'A'}, {"remessa", 143, 143, 'N'}, {"data", 144, 151, 'N'}, {"hora", 152, 157, 'N'},
          {"numeroArquivo", 158, 163, 'N'}, {"versao", 164, 166, 'N'}, {"densidade", 167, 171, 'N'},
          {"brancos3", 172, 240, 'A'}}},
        {"1",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"operacao", 9, 9, 'A'},
          {"servico", 10, 11, 'N'}, {"forma", 12, 13, 'N'}, {"versao", 14, 16, 'N'}, {"branco", 17, 17, 'A'},
          {"inscricao", 18, 18, 'N'}, {"cnpj", 19, 32, 'N'}, {"convenio", 33, 52, 'A'}, {"agencia", 53, 56, 'N'},
          {"conta", 57, 72, 'A'}, {"empresa", 73, 102, 'A'}, {"brancos", 103, 240, 'A'}}},
        {"3J",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"sequencia", 9, 13, 'N'},
          {"segmento", 14, 14, 'A'}, {"movimento", 15, 15, 'N'}, {"instrucao", 16, 17, 'N'},
          {"bancoBarras", 18, 20, 'N'}, {"moeda", 21, 21, 'N'}, {"dv", 22, 22, 'N'}, {"fatorValor", 23, 36, 'N'},
          {"campoLivre", 37, 61, 'N'}, {"cedente", 62, 91, 'A'}, {"vencimento", 92, 99, 'N'},
          {"valor", 100, 114, 'N'}, {"desconto", 115, 129, 'N'}, {"multa", 130, 144, 'N'},
          {"pagamento", 145, 152, 'N'}, {"valorPago", 153, 167, 'N'}, {"zeros", 168, 182, 'N'},
          {"seuNumero", 183, 202, 'A'}, {"brancos", 203, 240, 'A'}}},
        {"5",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"registros", 18, 23, 'N'}, {"soma", 24, 41, 'N'}, {"zeros", 42, 59, 'N'}, {"brancos2", 60, 240, 'A'}}},
        {"9",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"lotes", 18, 23, 'N'}, {"linhas", 24, 29, 'N'}, {"brancos2", 30, 240, 'A'}}},
    };
    return l;
}

const QHash<QString, Layout>& layouts001()
{
    static const QHash<QString, Layout> l{
        {"0",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"inscricao", 18, 18, 'N'}, {"cnpj", 19, 32, 'N'}, {"convenio", 33, 52, 'A'}, {"agencia", 53, 57, 'N'},
          {"agenciaDv", 58, 58, 'A'}, {"conta", 59, 70, 'N'}, {"contaDv", 71, 71, 'A'}, {"branco", 72, 72, 'A'},
          {"empresa", 73, 102, 'A'}, {"nomeBanco", 103, 132, 'A'}, {"brancos2", 133, 142, 'A'},
          {"remessa", 143, 143, 'N'}, {"data", 144, 151, 'N'}, {"hora", 152, 157, 'N'},
          {"numeroArquivo", 158, 163, 'N'}, {"versao", 164, 166, 'N'}, {"densidade", 167, 171, 'N'},
          {"brancos3", 172, 225, 'A'}, {"ocorrencia", 226, 228, 'N'}, {"brancos4", 229, 240, 'A'}}},
        {"1",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"operacao", 9, 9, 'A'},
          {"servico", 10, 11, 'N'}, {"forma", 12, 13, 'N'}, {"versao", 14, 16, 'N'}, {"branco", 17, 17, 'A'},
          {"inscricao", 18, 18, 'N'}, {"cnpj", 19, 32, 'N'}, {"convenio", 33, 52, 'A'}, {"agencia", 53, 57, 'N'},
          {"agenciaDv", 58, 58, 'A'}, {"conta", 59, 70, 'N'}, {"contaDv", 71, 71, 'A'}, {"branco2", 72, 72, 'A'},
          {"empresa", 73, 102, 'A'}, {"brancos", 103, 142, 'A'}, {"logradouro", 143, 172, 'A'},
          {"numero", 173, 177, 'N'}, {"complemento", 178, 192, 'A'}, {"cidade", 193, 212, 'A'},
          {"cep", 213, 217, 'N'}, {"cepComplemento", 218, 220, 'N'}, {"estado", 221, 222, 'A'},
          {"brancos2", 223, 240, 'A'}}},
        {"3J",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"sequencia", 9, 13, 'N'},
          {"segmento", 14, 14, 'A'}, {"movimento", 15, 15, 'N'}, {"instrucao", 16, 17, 'N'},
          {"bancoBarras", 18, 20, 'N'}, {"moeda", 21, 21, 'N'}, {"dv", 22, 22, 'N'}, {"fatorValor", 23, 36, 'N'},
          {"campoLivre", 37, 61, 'N'}, {"cedente", 62, 91, 'A'}, {"vencimento", 92, 99, 'N'},
          {"valorNominal", 100, 114, 'N'}, {"desconto", 115, 129, 'N'}, {"multaJuros", 130, 144, 'N'},
          {"pagamento", 145, 152, 'N'}, {"valorPago", 153, 167, 'N'}, {"zeros", 168, 182, 'N'},
          {"seuNumero", 183, 202, 'A'}, {"brancos", 203, 240, 'A'}}},
        {"3O",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"sequencia", 9, 13, 'N'},
          {"segmento", 14, 14, 'A'}, {"movimento", 15, 15, 'N'}, {"instrucao", 16, 17, 'N'},
          {"barras", 18, 61, 'N'}, {"brancos1", 62, 65, 'A'}, {"concessionaria", 66, 95, 'A'},
          {"vencimento", 96, 103, 'N'}, {"moeda", 104, 106, 'A'}, {"quantidade", 107, 121, 'N'},
          {"valor", 122, 136, 'N'}, {"pagamento", 137, 144, 'N'}, {"valorPago", 145, 159, 'N'},
          {"brancos2", 160, 174, 'A'}, {"seuNumero", 175, 194, 'A'}, {"brancos3", 195, 240, 'A'}}},
        {"3A",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"sequencia", 9, 13, 'N'},
          {"segmento", 14, 14, 'A'}, {"movimento", 15, 15, 'N'}, {"instrucao", 16, 17, 'N'},
          {"camara", 18, 20, 'N'}, {"bancoFavorecido", 21, 23, 'N'}, {"agencia", 24, 28, 'N'},
          {"agenciaDv", 29, 29, 'A'}, {"conta", 30, 41, 'N'}, {"contaDv", 42, 42, 'A'}, {"branco", 43, 43, 'A'},
          {"favorecido", 44, 73, 'A'}, {"seuNumero", 74, 93, 'A'}, {"pagamento", 94, 101, 'N'},
          {"moeda", 102, 104, 'A'}, {"quantidade", 105, 119, 'N'}, {"valor", 120, 134, 'N'},
          {"brancos1", 135, 162, 'A'}, {"valorReal", 163, 177, 'N'}, {"brancos2", 178, 229, 'A'},
          {"aviso", 230, 230, 'N'}, {"brancos3", 231, 240, 'A'}}},
        {"3B",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"sequencia", 9, 13, 'N'},
          {"segmento", 14, 14, 'A'}, {"brancos1", 15, 17, 'A'}, {"inscricao", 18, 18, 'N'},
          {"documento", 19, 32, 'N'}, {"logradouro", 33, 62, 'A'}, {"numero", 63, 67, 'N'},
          {"complemento", 68, 82, 'A'}, {"bairro", 83, 97, 'A'}, {"cidade", 98, 117, 'A'}, {"cep", 118, 125, 'B'},
          {"estado", 126, 127, 'A'}, {"vencimento", 128, 135, 'N'}, {"valor", 136, 150, 'N'},
          {"abatimento", 151, 165, 'N'}, {"desconto", 166, 180, 'N'}, {"mora", 181, 195, 'N'},
          {"multa", 196, 210, 'N'}, {"brancos2", 211, 240, 'A'}}},
        {"5",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"registros", 18, 23, 'N'}, {"soma", 24, 41, 'N'}, {"brancos2", 42, 240, 'A'}}},
        {"9",
         {{"banco", 1, 3, 'N'}, {"lote", 4, 7, 'N'}, {"tipo", 8, 8, 'N'}, {"brancos1", 9, 17, 'A'},
          {"lotes", 18, 23, 'N'}, {"linhas", 24, 29, 'N'}, {"contas", 30, 35, 'N'}, {"brancos2", 36, 240, 'A'}}},
    };
    return l;
}

bool digitos(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The amount a batch's trailer sums for each detail.
QString campoDoValor(const QString& banco, const QString& tipo)
{
    if (tipo == QLatin1String("3J"))
        return QStringLiteral("valorPago");
    if (tipo == QLatin1String("3O"))
        return QStringLiteral("valor");
    if (tipo == QLatin1String("3A"))
        return QStringLiteral("valor");
    Q_UNUSED(banco);
    return {};
}

}  // namespace

QList<Registro> ArquivoLido::de(const QString& tipo) const
{
    QList<Registro> l;
    for (const Registro& r : registros) {
        const QString t = r.value("tipo") == QLatin1String("3") ? "3" + r.value("segmento") : r.value("tipo");
        if (t == tipo)
            l << r;
    }
    return l;
}

ArquivoLido lerArquivo(const QByteArray& bytes, const QString& banco)
{
    ArquivoLido a;
    const QHash<QString, Layout>& layouts = banco == QLatin1String("033") ? layouts033() : layouts001();
    if (!bytes.endsWith("\r\n"))
        a.erros << "the file does not end with CR LF";
    const QList<QByteArray> linhas = bytes.split('\n');
    int numero = 0;
    int lotes = 0;
    int loteAberto = -1, registrosLote = 0, sequencia = 0;
    Decimal somaLote;
    for (int i = 0; i + 1 < linhas.size() || (i + 1 == linhas.size() && !linhas[i].isEmpty()); ++i) {
        QByteArray bruto = linhas[i];
        ++numero;
        const QString onde = QStringLiteral("line %1").arg(numero);
        if (!bruto.endsWith('\r'))
            a.erros << onde + " does not end with CR LF";
        else
            bruto.chop(1);
        if (bruto.size() != 240)
            a.erros << onde + QStringLiteral(" has %1 bytes").arg(bruto.size());
        const QString linha = win1252::decode(bruto);
        const QString tipoRegistro = linha.mid(7, 1);
        const QString chave = tipoRegistro == QLatin1String("3") ? "3" + linha.mid(13, 1) : tipoRegistro;
        if (!layouts.contains(chave)) {
            a.erros << onde + " has an unknown record kind " + chave;
            continue;
        }
        Registro r;
        for (const Campo& c : layouts.value(chave)) {
            const QString v = linha.mid(c.de - 1, c.ate - c.de + 1);
            r.insert(QString::fromLatin1(c.nome), v);
            const bool branco = v.trimmed().isEmpty();
            if ((c.tipo == 'N' && !digitos(v)) || (c.tipo == 'B' && !digitos(v) && !branco))
                a.erros << onde + QStringLiteral(" field %1 (%2-%3) is not numeric: \"%4\"")
                                      .arg(QString::fromLatin1(c.nome))
                                      .arg(c.de)
                                      .arg(c.ate)
                                      .arg(v);
        }
        r.insert("tipo", tipoRegistro);
        if (r.value("banco") != banco)
            a.erros << onde + " is of bank " + r.value("banco");
        a.registros << r;

        if (chave == QLatin1String("1")) {
            ++lotes;
            if (r.value("lote").toInt() != lotes)
                a.erros << onde + " batch numbered " + r.value("lote");
            loteAberto = lotes;
            registrosLote = 1;
            sequencia = 0;
            somaLote = Decimal();
        } else if (tipoRegistro == QLatin1String("3")) {
            ++registrosLote;
            if (r.value("lote").toInt() != loteAberto)
                a.erros << onde + " detail outside its batch";
            if (r.value("sequencia").toInt() != ++sequencia)
                a.erros << onde + " sequence " + r.value("sequencia");
            const QString campo = campoDoValor(banco, chave);
            if (!campo.isEmpty())
                somaLote += centavos(r.value(campo));
        } else if (chave == QLatin1String("5")) {
            ++registrosLote;
            if (r.value("lote").toInt() != loteAberto)
                a.erros << onde + " trailer of another batch";
            if (r.value("registros").toInt() != registrosLote)
                a.erros << onde + QStringLiteral(" counts %1 records, the batch has %2")
                                      .arg(r.value("registros"))
                                      .arg(registrosLote);
            if (centavos(r.value("soma")) != somaLote)
                a.erros << onde + " sums " + r.value("soma") + ", the details " + somaLote.toString(2);
            loteAberto = -1;
        } else if (chave == QLatin1String("9")) {
            if (r.value("lotes").toInt() != lotes)
                a.erros << onde + " counts " + r.value("lotes") + " batches";
            if (r.value("linhas").toInt() != numero)
                a.erros << onde + " counts " + r.value("linhas") + " lines";
        } else if (chave == QLatin1String("0") && numero != 1) {
            a.erros << onde + " is a second file header";
        }
    }
    return a;
}

}  // namespace kv::finance::bankfiles::test
