// "Memorial Preços".
#include "manual/Memorial.h"

#include "print/Impressao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QPrinter>

namespace vortiga::manual {

namespace {

// Turns the price sheet of a manual line into a printable sheet and sends it to the printer the
// user picks. folhaMemorial only assembles data, from the headings, widths and rows to the header
// and footer codes, while imprimeMemorial asks for the printer, splits that sheet into pages and
// paints them as one job.
QString traduz(const precos::Tradutor& tr, const QString& t)
{
    return tr ? tr(t) : t;
}

// A value written into page codes: "&" stands for itself.
QString semCodigos(QString t)
{
    // In this file's page codes &B means bold, so a model "A&B" would lose its last letter;
    // doubled to "A&&B" it prints as written.
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

impressao::FolhaImpressa folhaMemorial(const PlanilhaManual& p, const CabecalhoLinha& cab, const precos::Tradutor& tr)
{
    impressao::FolhaImpressa f;
    f.nome = tr ? nomePlanilha(cab.linha).texto(tr) : nomePlanilha(cab.linha).texto();
    for (const QString& t : titulosPlanilha())
        f.titulos << traduz(tr, t);
    f.larguras = largurasPlanilha();
    f.linhas = gradePlanilha(p, tr);
    f.cabecalho = QStringLiteral("&C&10&B&A");
    // All four texts go into one arg call, which replaces them in a single pass, so a "%3" inside
    // a model name is not taken for a placeholder.
    f.rodape = QStringLiteral("&C&14&B%1 %2        %3 %4")
                   .arg(semCodigos(traduz(tr, QStringLiteral("Modelo:"))), semCodigos(cab.modelo),
                        semCodigos(traduz(tr, QStringLiteral("Tamanho:"))), semCodigos(cab.tamanho));
    return f;
}

impressao::Resultado imprimeMemorial(QWidget* pai, const PlanilhaManual& p, const CabecalhoLinha& cab)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressao::preparaImpressora(impressora);
    if (!impressao::configuraImpressora(pai, impressora))
        return impressao::Resultado::Cancelado; // nothing printed

    const impressao::FolhaImpressa folha = folhaMemorial(p, cab, [](const QString& t) { return ui::tr_(t); });
    // Checked before the job is opened, so a sheet without rows sends nothing to the printer.
    if (folha.linhas.empty())
        return impressao::Resultado::Vazio;
    const std::vector<impressao::PaginaImpressa> paginas = impressao::montaPaginas(folha);
    impressora.setDocName(folha.nome);
    impressao::Trabalho trabalho(impressora);
    if (!trabalho.ativo()) {
        ui::erro(pai, QStringLiteral("Não foi possível iniciar a impressão."));
        return impressao::Resultado::Falhou;
    }
    impressao::pintaPaginas(trabalho, folha, paginas);
    if (!trabalho.encerra()) {
        ui::erro(pai, QStringLiteral("A impressão não pôde ser concluída."));
        return impressao::Resultado::Falhou;
    }
    return impressao::Resultado::Impresso;
}

} // namespace vortiga::manual
