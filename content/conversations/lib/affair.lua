-- What the conversations of the affairs on the map share. An affair ends only with `affair.finish` after its outcome;
-- a conversation left before that leaves the affair waiting for the hero's return.
local affair = {}

--- Shows the place in which the affair's character stands, and says who the two speakers are.
function affair.open()
  call "DescribePartner"
  if var.scenery and var.scenery ~= "" then call("ShowScenery", var.scenery) end
end

function affair.finish()
  AM "结束"
end

--- The last choice after a loss: to take it back by an advert while one is offered, or to bear it.
function affair.bear(words)
  choose {
    var.showads and { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() AD() end },
    { words, affair.finish },
  }
end

return affair
