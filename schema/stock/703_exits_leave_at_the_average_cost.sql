-- An exit leaves at the average cost in force when it leaves, whatever the
-- unit value of the document that posted it: a sale's price stays in
-- EM_UNITARIO, and its unit and total cost follow the average that the
-- posting, and every later recalculation of the day's movements, writes on
-- the row. So the cost of the goods sold is read off the exits themselves,
-- and a back-dated entry that changes the average changes it too.

SET TERM ^ ;

CREATE TRIGGER TBU_ESTOQUE_SAIDA_CUSTO FOR ESTOQUE_MOVIMENTO_DETALHE
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    IF (NEW.EMT_TIPO = 'S' AND NEW.EM_CUSTO_MEDIO IS NOT NULL) THEN
    BEGIN
        NEW.EM_CUSTO = NEW.EM_CUSTO_MEDIO;
        NEW.EM_CUSTO_TOTAL = CAST(NEW.EM_QTDE * NEW.EM_CUSTO_MEDIO AS NUMERIC(18,4));
    END
END^

SET TERM ; ^

-- The exits already stored take the average they were posted at.
UPDATE ESTOQUE_MOVIMENTO_DETALHE SET EM_CUSTO_MEDIO = EM_CUSTO_MEDIO WHERE EMT_TIPO = 'S';
