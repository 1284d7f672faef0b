#include "common/TEmpresaDados.h"

#include "common/CarregarEmpresaFiscal.h"
#include "common/LocalFiscalTables.h"

namespace kv {

namespace {

QString flag(const paradox::ParadoxTable& t, const char* campo)
{
    return t.value(campo).toBool() ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

void TEmpresaDados::limpar()
{
    const QString codigo = CodigoEmpresa;
    *this = TEmpresaDados();
    CodigoEmpresa = codigo;
    for (QString* f : {&PlanoConfigurado, &Orcamento, &Consolidada, &IntegraContabilAtivo, &IntegraFiscalAtivo})
        *f = QStringLiteral("False");
}

bool TEmpresaDados::Carregar()
{
    limpar();
    LocalFiscalTables& base = LocalFiscalTables::instance();
    if (!base.AbrirArquivoEmpresa(1)) {
        base.AbrirArquivoEmpresa(2);
        return false;
    }
    if (!base.AbrirArquivoParamt(1)) {
        base.AbrirArquivoParamt(2);
        base.AbrirArquivoEmpresa(2);
        return false;
    }
    struct Fechar {
        LocalFiscalTables& base;
        ~Fechar()
        {
            base.AbrirArquivoEmpresa(2);
            base.AbrirArquivoParamt(2);
        }
    } fechar{base};

    paradox::ParadoxTable& e = *base.empresaPesquisa();
    paradox::ParadoxTable& p = *base.paramtPesquisa();
    if (!e.locate({QStringLiteral("CeCodEmp")}, {CodigoEmpresa}, true) ||
        !p.locate({QStringLiteral("PaCodEmp")}, {CodigoEmpresa}, true))
        return false;
    NomeEmpresa = e.text("CEnom");
    QualificacaoTitular = p.text("PaQualifTitEmp");
    QualificacaoResponsavelFiscal = p.text("PaQualifRespFisc");
    QualificacaoContador = p.text("PaQualifRespCont");
    Titular = e.text("CEresponsavel");
    Contador = p.text("PArespcont");
    ResponsavelFiscal = p.text("PArespfiscal");
    RgTitular = e.text("CErgresp");
    CpfTitular = e.text("CEcpfresp");
    CrcResponsavelFiscal = p.text("PAcrcrespfisc");
    PlanoConfigurado = flag(p, "PactCFGPlano");
    Orcamento = flag(p, "PactOrcamento");
    Consolidada = flag(p, "Pacconsolidada");
    NiveisPlano = PlanoConfigurado == QLatin1String("True") ? QStringLiteral("6") : QStringLiteral("5");
    Imagem = p.text("PaImagem");
    NumeroJunta = e.text("CEnjc");
    DataRegistro = TextoConfiguracao(e.value("CEdtreg"));
    IntegraContabilAtivo = flag(p, "PaIntCtbAtv");
    IntegraFiscalAtivo = flag(p, "PaIntEfiAtv");
    return true;
}

}  // namespace kv
