// The NF-e signature: one and 50 documents of 30 items each signed, beside
// `xmlsec1 --sign` on the same documents with their signature templates in
// place (the same key and certificate, one program run per document as the
// tool is used), and the same documents built from their data sets and then
// signed. The documents are the tests' valid sale with its item repeated.

#include "support/BenchDatabase.h"

#include "nfe/NfeDataSets.h"
#include "nfe/NfeMapping.h"
#include "nfe/NfeSigner.h"
#include "nfe/NfeTestSupport.h"
#include "support/NfeAuthorityStandIn.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kItens = 30;
const QString kElemento = QStringLiteral("infNFe");

std::unique_ptr<kv::nfe::TKvNFe> documento(int numero)
{
    auto nfe = kv::nfe::test::documentoValido();
    nfe->DadosNF.nNF = QString::number(numero);
    nfe->DadosNF.cNF = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    const kv::nfe::TNFeDadosDoItem modelo = *nfe->Item(0);
    for (int i = 2; i <= kItens; ++i) {
        auto item = std::make_unique<kv::nfe::TNFeDadosDoItem>(modelo);
        item->nItem = QString::number(i);
        item->cProd = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        nfe->AddItem(std::move(item));
    }
    return nfe;
}

struct Lote {
    std::vector<std::unique_ptr<kv::nfe::TKvNFe>> documentos;
    std::vector<QString> xml;      // built, unsigned
    std::vector<QString> modelos;  // signed by us, then emptied: xmlsec1's templates
    QString chave, certificado;    // PEM files for xmlsec1
};

const kv::registries::ChaveCertificado& chave()
{
    static const kv::registries::ChaveCertificado c = [] {
        if (!kv::test::NfeTestPki::instance().ok())
            kv::bench::fail("test certificates: " + kv::test::NfeTestPki::instance().error());
        return kv::nfe::test::chaveDeTeste();
    }();
    return c;
}

const Lote& lote()
{
    static const Lote l = [] {
        Lote l;
        const QDir dir(kv::bench::scratchFolder());
        l.chave = dir.filePath(QStringLiteral("a1.key"));
        l.certificado = dir.filePath(QStringLiteral("a1.pem"));
        for (const auto& [arquivo, pem] :
             {std::pair{l.chave, chave().chavePem}, {l.certificado, chave().certificadoPem}}) {
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly) || f.write(pem) != pem.size())
                kv::bench::fail("cannot write " + arquivo);
        }
        static const QRegularExpression preenchidos(
            QStringLiteral("<(DigestValue|SignatureValue|X509Certificate)>[^<]*</"));
        for (int n = 1; n <= 50; ++n) {
            l.documentos.push_back(documento(n));
            kv::nfe::NfeDataSets ds;
            kv::nfe::preencherDataSets(ds, *l.documentos.back());
            l.xml.push_back(ds.LoteNFe);
            QString modelo = kv::nfe::NfeSigner::assinar(ds.LoteNFe, kElemento, chave());
            modelo.replace(preenchidos, QStringLiteral("<\\1></"));
            const QString arquivo = dir.filePath(QStringLiteral("modelo-%1.xml").arg(n));
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly))
                kv::bench::fail("cannot write " + arquivo);
            f.write(modelo.toUtf8());
            l.modelos.push_back(arquivo);
        }
        return l;
    }();
    return l;
}

void NfeSign(benchmark::State& state)
{
    const Lote& l = lote();
    const int n = int(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(kv::nfe::NfeSigner::assinar(l.xml[size_t(i)], kElemento, chave()));
}

// Built from the data sets (the XML writer with its access key) and signed.
void NfeSign_WithBuild(benchmark::State& state)
{
    const Lote& l = lote();
    const int n = int(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < n; ++i) {
            kv::nfe::NfeDataSets ds;
            kv::nfe::preencherDataSets(ds, *l.documentos[size_t(i)]);
            benchmark::DoNotOptimize(kv::nfe::NfeSigner::assinar(ds.LoteNFe, kElemento, chave()));
        }
}

void NfeSign_Bare(benchmark::State& state)
{
    const Lote& l = lote();
    const int n = int(state.range(0));
    const QString saida = QDir(kv::bench::scratchFolder()).filePath(QStringLiteral("assinado.xml"));
    for (auto _ : state)
        for (int i = 0; i < n; ++i) {
            QProcess p;
            p.start(QStringLiteral("xmlsec1"),
                    {QStringLiteral("--sign"), QStringLiteral("--id-attr:Id"), kElemento,
                     QStringLiteral("--privkey-pem"), l.chave + QLatin1Char(',') + l.certificado,
                     QStringLiteral("--output"), saida, l.modelos[size_t(i)]});
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                state.SkipWithError(qPrintable(QString::fromUtf8(p.readAllStandardError())));
                return;
            }
        }
}

}  // namespace

BENCHMARK(NfeSign)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(NfeSign_WithBuild)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(NfeSign_Bare)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

KV_BENCH_MAIN()
