#pragma once

#include "common/TConfigurarImpressora.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ImprimirNotas.h"
#include "invoicing/NotaSaidaFixture.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace kv::test {

// Saved invoices of company 0001 (written by the invoice's own save) and a
// text printer whose port 1 is a file of the test's folder.
class PrintFixture : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        porta = home() + "/porta.prn";
        impressora("1", true, "1", porta);
        // Goods layout 1, service layout 1.
        exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '1', CO_CODIGO_LAYOUT_NF_SERVICO = '1', "
             "CO_NFSAIDAITENS = 20, CO_NFSAIDACARIMBOS = 2");
    }

    void impressora(const char* tipo, bool compactada, const QString& porta_, const QString& caminho)
    {
        TConfigurarImpressora c;
        c.Tipo = QString::fromLatin1(tipo);
        c.Compactada = compactada;
        c.Linhas = 55;
        c.Porta = porta_;
        c.PathImpressora = caminho;
        c.Gravar();
    }

    // A goods invoice number `numero` with `itens` items, saved; `mais`
    // sets header columns before the save. Its key.
    int salvar(int numero, int itens = 1, const std::function<void()>& mais = {}, const char* status = "1")
    {
        novaNota();
        h().setValue("NF_NUMERO", numero);
        h().setValue("NF_STATUS", QString::fromLatin1(status));
        if (mais)
            mais();
        for (int i = 0; i < itens; ++i)
            adicionarItem({});
        gravar();
        return dm->registroNota();
    }

    QString status(int registro)
    {
        return scalar(QStringLiteral("select NF_STATUS from NOTASAIDA where NF_REGISTRO = %1").arg(registro))
            .toString();
    }

    invoiceprint::ResultadoImpressaoNotas
    imprimir(int inicial, int final, int registro = 0, int modo = 2, const QString& tipo = "M",
             const std::function<void(const invoiceprint::EstadoImpressao&)>& observar = {})
    {
        invoiceprint::PedidoImpressaoNotas p;
        p.registro = registro;
        p.notaInicial = inicial;
        p.notaFinal = final;
        p.modo = modo;
        p.tipo = tipo;
        return invoiceprint::ImprimirNotas(p, invoiceprint::carregarConfiguracao(tipo.left(1)), observar);
    }

    // The status call fails for invoice `registro` (every invoice with 0)
    // with the engine's exception carrying `mensagem`.
    void falharMarca(int registro, const char* mensagem)
    {
        exec(QStringLiteral("create exception E_TESTE_IMPRESSAO '%1'").arg(QString::fromUtf8(mensagem)));
        exec(QStringLiteral("create trigger TR_TESTE_IMPRESSAO for NOTASAIDA before update as begin "
                            "if ((%1 = 0 and new.NF_STATUS <> old.NF_STATUS) or new.NF_REGISTRO = %1) then "
                            "exception E_TESTE_IMPRESSAO; end")
                 .arg(registro));
    }

    // A preview's bytes; the file goes, as the preview removes it when it
    // closes (a second has only 31 preview names).
    static QByteArray previa(const QString& arquivo)
    {
        const QByteArray b = bytes(arquivo);
        QFile::remove(arquivo);
        return b;
    }

    // A print's lines after its opening byte, each without its CR LF.
    static QList<QByteArray> linhasImpressas(const QByteArray& impresso)
    {
        QList<QByteArray> l = impresso.mid(1).split('\n');
        l.removeLast();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }

    static QByteArray bytes(const QString& arquivo)
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QString porta;
};

}  // namespace kv::test
