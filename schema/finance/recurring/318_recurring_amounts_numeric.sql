-- Fixed revenues and expenses as exact amounts, the sellers' commissions as
-- rates. Index values (exchange rates of import processes) keep the places
-- they were typed with and stay as they are.
-- The engine cannot change a DOUBLE PRECISION column's type, so each table
-- takes its new NUMERIC columns beside the old ones, copies the values
-- rounded to four places, drops the old columns and gives the new ones their
-- names. Every statement commits on its own: an upgrade stopped between two of
-- them goes on from the next one.

-- The fixed-revenue view lists every item column; it is made again below.
DROP VIEW VW_FIXOSRECEITAS;

-- FIXOS_RECEITAS_ITENS: amounts to NUMERIC(18,4) and rates to NUMERIC(9,4).
ALTER TABLE FIXOS_RECEITAS_ITENS
    ADD KV_N_IT_VALOR     NUMERIC(18,4),
    ADD KV_N_VE_COMISSAO1 NUMERIC(9,4),
    ADD KV_N_VE_COMISSAO2 NUMERIC(9,4);
UPDATE FIXOS_RECEITAS_ITENS SET
    KV_N_IT_VALOR     = CAST(ROUND(IT_VALOR, 4) AS NUMERIC(18,4)),
    KV_N_VE_COMISSAO1 = CAST(ROUND(VE_COMISSAO1, 4) AS NUMERIC(9,4)),
    KV_N_VE_COMISSAO2 = CAST(ROUND(VE_COMISSAO2, 4) AS NUMERIC(9,4));
ALTER TABLE FIXOS_RECEITAS_ITENS
    DROP IT_VALOR,
    DROP VE_COMISSAO1,
    DROP VE_COMISSAO2;
ALTER TABLE FIXOS_RECEITAS_ITENS
    ALTER COLUMN KV_N_IT_VALOR     TO IT_VALOR,
    ALTER COLUMN KV_N_VE_COMISSAO1 TO VE_COMISSAO1,
    ALTER COLUMN KV_N_VE_COMISSAO2 TO VE_COMISSAO2;

-- FIXOSDESPESAS: amounts to NUMERIC(18,4).
ALTER TABLE FIXOSDESPESAS
    ADD KV_N_FD_VALOR NUMERIC(18,4);
UPDATE FIXOSDESPESAS SET
    KV_N_FD_VALOR = CAST(ROUND(FD_VALOR, 4) AS NUMERIC(18,4));
ALTER TABLE FIXOSDESPESAS
    DROP FD_VALOR;
ALTER TABLE FIXOSDESPESAS
    ALTER COLUMN KV_N_FD_VALOR TO FD_VALOR;

-- Fixed-revenue items with their entry, client, product and revenue code.
CREATE VIEW VW_FIXOSRECEITAS AS
SELECT I.*, F.CFCODIGO, F.CECODEMP, F.RE_REGISTRO AS FR_RE_REGISTRO,
       C.CL_REDUZIDO, C.CL_RAZAO, P.PR_CODIGO, P.PR_DESCRICAO
  FROM FIXOS_RECEITAS_ITENS I
  JOIN FIXOS_RECEITAS F ON F.FR_REGISTRO = I.FR_REGISTRO
  LEFT JOIN CLIENTES C ON C.CFCODIGO = F.CFCODIGO
  LEFT JOIN PRODUTOS P ON P.PR_REGISTRO = I.PR_REGISTRO;
